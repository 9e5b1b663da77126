/*
 * Shows the engine's scene in an SDL window, visible or hidden, and turns SDL events into calls on
 * Input and Engine. Open and Offscreen both fill a Device, with Start before Create, and wrap it
 * in a Window only once that has worked. Draw and SavePicture share Device::Render; the first
 * presents the frame, the second reads its pixels back. The minimised state that event handling
 * records makes Draw skip its work.
 */
#include "engine/draw/Window.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

#include <fmt/format.h>
#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <stdexcept>

namespace
{
// Call it right after the SDL call that failed, as the message comes from SDL's last error and a
// later failure would replace it.
[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

/// The largest rectangle of the reference screen's shape in the middle of an area.
Rect Letterbox(int width, int height)
{
    const Vec2 area{static_cast<float>(width), static_cast<float>(height)};
    // The smaller ratio makes the box fit both ways: with ratios of 0.5 and 0.7 it is scaled by
    // 0.5, and the spare space is split evenly on the other axis.
    return Rect::Around(area / 2, referenceScreen * std::min(area.x / referenceScreen.x, area.y / referenceScreen.y));
}
} // namespace

// Owns the raw SDL handles. It is held by a unique_ptr from the start, so when Start or Create
// throws, the destructor releases whatever had been made by then.
struct Window::Device
{
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::optional<Renderer> renderer;
    Painter painter;
    bool started = false;
    bool minimised = false;

    // Runs against the order of creation: the Renderer uses the SDL renderer, which belongs to the
    // window, which needs the video subsystem.
    ~Device()
    {
        renderer.reset();
        if (sdl)
            SDL_DestroyRenderer(sdl);
        if (window)
            SDL_DestroyWindow(window);
        if (started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Start()
    {
        // Lets the click that brings the window into focus count as a click too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!started)
            Fail("reach the display");
    }

    void Create(const char* title, int width, int height, Uint32 flags)
    {
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        // Skipped without a window, so that one test covers both failures and SDL's error still
        // tells of the first.
        sdl = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        if (!sdl)
            Fail("open a window");
        renderer.emplace(sdl);
    }

    // Without it the desktop shows a blank one, unless the game was installed with its desktop entry.
    void SetIcon(std::string_view svg) const
    {
        constexpr int side = 256;
        // The stream reads the icon's bytes in place, so they must live until the picture is
        // drawn. Loading does not close the stream.
        SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* icon = IMG_LoadSizedSVG_RW(stream, side, side);
        SDL_RWclose(stream);
        if (!icon)
            Fail("draw the window's icon");
        // SDL keeps its own copy of the picture, so the surface can be freed at once.
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }

    // In real pixels, which on a high-density display outnumber the window units that
    // SDL_GetWindowSize gives.
    SDL_Point OutputSize() const
    {
        SDL_Point size{};
        SDL_GetRendererOutputSize(sdl, &size.x, &size.y);
        return size;
    }

    int Render(bool complete)
    {
        return renderer->Draw(painter.PaintScene(), Letterbox(OutputSize().x, OutputSize().y), complete);
    }

    // Mouse events count in window units, so the box is made from the window's size and not from
    // OutputSize. The y axis is flipped to grow upwards: in a box that spans 30 to 570 across and
    // 0 to 960 down, the point 130, 60 becomes 100, 900 before scaling. One factor serves both
    // axes because the box keeps the reference shape.
    Vec2 ToScreen(int x, int y) const
    {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const Rect box = Letterbox(width, height);
        return Vec2{x - box.min.x, box.max.y - y} * (referenceScreen.y / box.Size().y);
    }

    void Handle(const SDL_Event& event)
    {
        Input* input = Input::S();
        // Means something for button events only, so its uses test the type first.
        const bool isLeft = event.button.button == SDL_BUTTON_LEFT;
        // Key repeats are ignored, so a held Escape goes back once. Window events of any sort lead
        // to a look at the minimised flag, and Engine is told only when it has changed.
        if (event.type == SDL_QUIT)
            Engine::S()->Quit();
        else if (event.type == SDL_MOUSEBUTTONDOWN && isLeft)
            input->QueueDown(ToScreen(event.button.x, event.button.y));
        else if (event.type == SDL_MOUSEBUTTONUP && isLeft)
            input->QueueUp(ToScreen(event.button.x, event.button.y));
        else if (event.type == SDL_MOUSEMOTION)
            input->QueueMove(ToScreen(event.motion.x, event.motion.y));
        else if (event.type == SDL_MOUSEWHEEL)
            input->QueueWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            input->QueueBack();
        else if (event.type == SDL_RENDER_DEVICE_RESET)
            renderer->Forget();
        else if (event.type == SDL_WINDOWEVENT && minimised != IsMinimised())
            Engine::S()->SetPaused(minimised = !minimised);
    }

    bool IsMinimised() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }
};

Window::Window(std::unique_ptr<Device> device) : device(std::move(device)) {}

// Defined here because destroying the unique_ptr needs the complete Device, which the header only
// declares.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, std::string_view icon)
{
    auto device = std::make_unique<Device>();
    device->Start();
    // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Someone who names a driver in the environment gets it, even one that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("Cannot open a window: there is no display");

    // These numbers stand if SDL cannot tell the usable area.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Nine tenths of the desktop, rounded down to a multiple of 16 so that the 9:16 width comes
    // out whole: 1080 gives 972, then 960, and a width of 540.
    const int height = desktop.h * 9 / 10 / 16 * 16;
    device->Create(title.c_str(), height * 9 / 16, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(device->window, 180, 320);
    device->SetIcon(icon);
    // The constructor is private, which make_unique could not reach.
    return std::unique_ptr<Window>(new Window(std::move(device)));
}

std::unique_ptr<Window> Window::Offscreen(int width, int height)
{
    auto device = std::make_unique<Device>();
#ifdef __SANITIZE_ADDRESS__
    // Draws in software: the graphics driver leaks when it is unloaded, which would drown our own reports.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
#else
    // Must come before Start, which picks the driver. The override priority also beats a driver
    // named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#endif
    // Nobody polls this window's events, so a signal must keep its usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    device->Start();
    device->Create("", width, height, SDL_WINDOW_HIDDEN);
    return std::unique_ptr<Window>(new Window(std::move(device)));
}

void Window::PollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        device->Handle(event);
    // Applied at each poll, so a change of the flag takes effect without any further call.
    if (Engine::S()->keepScreenAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

int Window::Draw()
{
    if (device->minimised)
        return 0;
    const int drawCalls = device->Render(false);
    // Known only after rendering. Nothing is presented then, Shown is not called, and the frame
    // counts as no draw calls.
    if (device->renderer->Held())
        return 0;
    SDL_RenderPresent(device->sdl);
    device->renderer->Shown();
    return drawCalls;
}

int Window::SavePicture(const std::string& path)
{
    // Asks for a complete frame, so there is no test for a held one, and a minimised window does
    // not stop it either.
    const int drawCalls = device->Render(true);
    const SDL_Point size = device->OutputSize();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // The steps stop at the first failure, which is the one that Fail reports. The pixels are read
    // without presenting first, since SDL does not promise the frame's contents after that.
    if (!picture ||
        SDL_RenderReadPixels(device->sdl, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), path.c_str()) != 0)
        Fail("write " + path);
    device->renderer->Shown();
    return drawCalls;
}

// This and the getters below may use the renderer unchecked, because a Window is built only after
// Create has made it.
double Window::WaitedSeconds() const
{
    return device->renderer->WaitedSeconds();
}

int Window::LeftOut() const
{
    return device->renderer->LeftOut();
}

bool Window::Held() const
{
    return device->renderer->Held();
}

bool Window::InPieces() const
{
    return device->renderer->InPieces();
}
