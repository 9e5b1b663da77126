#include "engine/draw/Renderer.h"

#include "engine/draw/Bitmap.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <array>
#include <condition_variable>
#include <mutex>

namespace
{
using namespace std::chrono_literals;

/// One colour. Wider than `heldAbove` pixels, it is rasterised only once let go.
class HeldPicture final : public Picture
{
public:
    explicit HeldPicture(Bitmap::Pixel color, int heldAbove = 0) : color(color), heldAbove(heldAbove)
    {
        size = {400, 400};
    }

    Bitmap Rasterise(int width, int height) const override
    {
        std::unique_lock lock(mutex);
        // Never for ever, so that a failed test ends.
        letGo.wait_for(lock, 10s, [&] { return released || width <= heldAbove; });
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, color);
        return bitmap;
    }

    void Release()
    {
        {
            const std::scoped_lock lock(mutex);
            released = true;
        }
        letGo.notify_all();
    }

    void Hold()
    {
        const std::scoped_lock lock(mutex);
        released = false;
    }

private:
    Bitmap::Pixel color;
    int heldAbove;
    mutable std::mutex mutex;
    mutable std::condition_variable letGo;
    bool released = false;
};

constexpr Bitmap::Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

class RendererTest : public EngineTest
{
protected:
    RendererTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
          device(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer)
    {
    }

    /// A square of the picture, 200 units wide, with its left edge at `x` and its bottom at 400. A patch may go on the
    /// last graphic. The `scale` of 5 has a picture rasterised about a thousand pixels wide.
    void Add(const Picture* picture, float x, const void* whole = nullptr, float scale = 5, bool newPiece = true)
    {
        const int first = static_cast<int>(mesh.vertices.size());
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            mesh.vertices.push_back({Vec2{x, 400} + corner * 200, corner});
        const int piece = mesh.patches.empty() ? 0 : mesh.patches.back().piece + (newPiece ? 1 : 0);
        mesh.patches.push_back({picture, scale, {1, 1, 1, 1}, false, first, 4, piece, whole});
    }

    int Draw(Renderer& renderer, bool complete = false) { return renderer.Draw(mesh, {{0, 0}, {540, 960}}, complete); }

    /// The colour in the middle of the square at `x`.
    std::string ColorAt(float x)
    {
        SDL_Rect pixel{static_cast<int>((x + 100) / 2), 960 - 250, 1, 1};
        Bitmap::Pixel read;
        SDL_RenderReadPixels(device.get(), &pixel, SDL_PIXELFORMAT_RGBA32, &read, 4);
        return read.r > 128 ? "red" : read.g > 128 ? "green" : read.b > 128 ? "blue" : "none";
    }

    /// Draws frames until `done`, for at most a few seconds.
    void DrawUntil(Renderer& renderer, const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 500 && (Draw(renderer), !done()); ++frame)
            std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(done());
    }

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device;
    Mesh mesh{{0, 0, 0, 1}, {}, {}};
};
} // namespace

TEST_F(RendererTest, AFrameGoesOnWithoutAPictureThatIsNotReadyAndItsGraphicComesInWhole)
{
    HeldPicture first(red), late(blue), added(green);
    const int screen = 0;
    Renderer renderer(device.get());
    // The first frame waits for everything.
    first.Release();
    Add(&first, 0, &screen);
    Draw(renderer);
    EXPECT_EQ(ColorAt(0), "red");

    // A graphic of two patches, outside anything that appears whole.
    Add(&late, 220);
    Add(&late, 440, nullptr, 2, false);
    const auto began = std::chrono::steady_clock::now();
    const double waited = renderer.WaitedSeconds();
    Draw(renderer);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
    // It spun a moment for the two pictures: time of its own thread, which no clock of the waits counts again.
    EXPECT_EQ(renderer.WaitedSeconds(), waited);
    EXPECT_FALSE(renderer.Held());
    EXPECT_EQ(renderer.LeftOut(), 1);
    for (const auto& [x, color] : {std::pair{0.0f, "red"}, {220.0f, "none"}, {440.0f, "none"}})
        EXPECT_EQ(ColorAt(x), color) << x;
    late.Release();
    DrawUntil(renderer, [&] { return renderer.LeftOut() == 0; });
    EXPECT_EQ(ColorAt(220), "blue");
    EXPECT_EQ(ColorAt(440), "blue");

    // Once the screen is in view, a new picture in it holds back only its own graphic.
    Add(&added, 660, &screen);
    Draw(renderer);
    EXPECT_FALSE(renderer.Held());
    EXPECT_EQ(renderer.LeftOut(), 1);
    EXPECT_EQ(ColorAt(0), "red");
    added.Release();
    // A frame that is kept waits for all.
    Draw(renderer, true);
    EXPECT_EQ(renderer.LeftOut(), 0);
    EXPECT_EQ(ColorAt(660), "green");
}

TEST_F(RendererTest, WhatComesIntoViewWholeHoldsTheFrameBackUntilItsPicturesAreReady)
{
    HeldPicture floor(red), beside(green), later(blue), next(green);
    const int scene = 0, screen = 0;
    Renderer renderer(device.get());
    floor.Release();
    beside.Release();
    Add(&floor, 0, &scene);
    Draw(renderer);

    // A screen whose pictures are ready but one: the screen keeps the last frame.
    Add(&beside, 220, &screen);
    Add(&later, 440, &screen);
    Draw(renderer);
    EXPECT_TRUE(renderer.Held());
    EXPECT_EQ(ColorAt(0), "red");
    EXPECT_EQ(ColorAt(220), "none");
    later.Release();
    DrawUntil(renderer, [&] { return !renderer.Held(); });
    EXPECT_FALSE(renderer.InPieces());
    EXPECT_EQ(ColorAt(220), "green");
    EXPECT_EQ(ColorAt(440), "blue");

    // In a new scene everything comes into view anew, also where a part of it has the address of an old one.
    mesh.patches.clear();
    mesh.vertices.clear();
    mesh.scene = 1;
    Add(&floor, 0, &scene);
    Add(&next, 220, &scene);
    Draw(renderer);
    EXPECT_TRUE(renderer.Held());
    EXPECT_EQ(ColorAt(440), "blue");
    // Nor is a scene shown that has yet to set itself up, however ready.
    next.Release();
    mesh.sceneStarting = true;
    Draw(renderer, false);
    EXPECT_TRUE(renderer.Held());
    mesh.sceneStarting = false;
    DrawUntil(renderer, [&] { return !renderer.Held(); });
    EXPECT_EQ(ColorAt(220), "green");
    EXPECT_EQ(ColorAt(440), "none");
}

TEST_F(RendererTest, WhatCannotComeIntoViewWholeComesInPiecesAfterASecond)
{
    HeldPicture floor(red), stuck(blue);
    const int screen = 0;
    int warnings = 0;
    const Log::Capture listen([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; }, true);
    Renderer renderer(device.get());
    floor.Release();
    Add(&floor, 0);
    Draw(renderer);

    Add(&stuck, 220, &screen);
    Add(&floor, 440, &screen);
    const auto began = std::chrono::steady_clock::now();
    DrawUntil(renderer, [&] { return !renderer.Held(); });
    EXPECT_GT(std::chrono::steady_clock::now() - began, 900ms);
    EXPECT_TRUE(renderer.InPieces());
    EXPECT_EQ(ColorAt(220), "none");
    EXPECT_EQ(ColorAt(440), "red");
    // It is in view now, and the missing picture holds back only its own graphic.
    Draw(renderer);
    EXPECT_FALSE(renderer.Held());
    EXPECT_TRUE(renderer.InPieces());
    stuck.Release();
    DrawUntil(renderer, [&] { return renderer.LeftOut() == 0; });
    EXPECT_FALSE(renderer.InPieces());
    EXPECT_EQ(ColorAt(220), "blue");
    EXPECT_EQ(warnings, 1);
}

TEST_F(RendererTest, APictureOnAPageStandsInForAnotherSizeOfItUntilThatIsReady)
{
    HeldPicture picture(green, 600);
    Renderer renderer(device.get());
    Add(&picture, 0, nullptr, 2);
    Draw(renderer);
    ASSERT_EQ(ColorAt(0), "green");

    // Three half octaves finer.
    mesh.patches.back().scale = 6;
    Draw(renderer);
    EXPECT_EQ(renderer.LeftOut(), 0);
    EXPECT_EQ(ColorAt(0), "green");
    picture.Release();
}

TEST_F(RendererTest, PagesAreRenewedWhileTheOldOnesStandIn)
{
    // So big that two fill a page.
    constexpr float huge = 10;
    HeldPicture first(red), second(blue), third(green);
    const std::array pictures{&first, &second, &third};
    for (HeldPicture* picture : pictures)
        picture->Release();
    Renderer renderer(device.get());
    Add(&first, 0, nullptr, huge);
    Draw(renderer);
    Add(&second, 220, nullptr, huge);
    Add(&third, 440, nullptr, huge);
    Draw(renderer, true);
    ASSERT_EQ(ColorAt(440), "green");

    // Two pages where one was needed: those in view are rasterised again, and meanwhile drawn from the old pages.
    for (HeldPicture* picture : pictures)
        picture->Hold();
    const auto began = std::chrono::steady_clock::now();
    Draw(renderer);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
    EXPECT_EQ(renderer.LeftOut(), 0);
    for (HeldPicture* picture : pictures)
        picture->Release();
    // Once all are on the new pages, the old go, and what is drawn stays the same.
    Draw(renderer, true);
    Draw(renderer);
    for (const auto& [x, color] : {std::pair{0.0f, "red"}, {220.0f, "blue"}, {440.0f, "green"}})
        EXPECT_EQ(ColorAt(x), color) << x;
}

TEST_F(RendererTest, TheTexturesOfRenewedPagesAreLetGoBeyondAFewSpares)
{
    // So big that two fill a page.
    constexpr float huge = 10;
    std::vector<std::unique_ptr<HeldPicture>> pictures;
    for (int i = 0; i < 8; ++i)
    {
        pictures.push_back(std::make_unique<HeldPicture>(i % 2 ? red : blue));
        pictures.back()->Release();
    }
    Renderer renderer(device.get());
    // A scene whose pictures come to fill three pages; the spares are made once its first frame is shown.
    for (size_t i = 0; i < 6; ++i)
    {
        Add(pictures[i].get(), 0, nullptr, huge);
        Draw(renderer, true);
        if (i == 0)
            renderer.Shown();
    }

    // The next scene's two pictures outgrow the pages: they are rasterised again onto a new one, and the old ones go.
    mesh.vertices.clear();
    mesh.patches.clear();
    Add(pictures[6].get(), 0, nullptr, huge);
    Add(pictures[7].get(), 220, nullptr, huge);
    for (const bool complete : {true, false, true, false, false, false})
    {
        Draw(renderer, complete);
        renderer.Shown();
    }
    EXPECT_EQ(ColorAt(0), "blue");
    EXPECT_EQ(ColorAt(220), "red");
    // The page in use and the spares made ahead, not every page that the earlier scene filled.
    EXPECT_LE(renderer.Textures(), 3u);
}
