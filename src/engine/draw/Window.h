#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Where frames are drawn: a resizable portrait window on the desktop, or a picture in memory. It must not outlive
/// the run. What cannot be opened or written throws a `std::runtime_error`.
class Window
{
public:
    /// `icon` is an SVG document; the window shows it in the task bar and its title bar.
    static std::unique_ptr<Window> Open(const std::string& title, std::string_view icon);
    /// Needs no display.
    static std::unique_ptr<Window> Offscreen(int width = 540, int height = 960);
    ~Window();

    /// Hands the mouse and Escape to `Input`, and minimising and closing to `Engine`.
    void PollEvents();
    /// Draws the scene and shows it, unless the window is minimised or the frame is held back for pictures that a
    /// scene or screen coming into view still lacks: then the window keeps what it shows. Gives the number of draw
    /// calls. New pictures may come in over the next few frames: see `Renderer`.
    int Draw();
    /// Draws the scene into a PNG file, with every picture. Gives the number of draw calls.
    int SavePicture(const std::string& path);
    /// How long drawing has slept while it waited for the threads that help it rasterise pictures, which the processor
    /// time of the drawing thread leaves out.
    double WaitedSeconds() const;
    /// The graphics that the last frame left out while their pictures were rasterised.
    int LeftOut() const;
    /// The last frame was held back, and the window kept what it showed.
    bool Held() const;
    /// The last frame shown has a scene or screen in pieces: having waited too long for its pictures, it came into
    /// view without some, and they are still missing.
    bool InPieces() const;

private:
    struct Device;

    explicit Window(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
};
