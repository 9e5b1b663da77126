#pragma once

#include "platform/PerRun.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The clipboard, the browser, and the message box that says why the game ends.
class Desktop : public PerRun<Desktop>
{
public:
    /// Until this is called, as in the tool and the tests, requests are only recorded.
    void Connect() { connected = true; }

    void CopyToClipboard(const std::string& text);
    /// Hands an address to the system's opener, never to a shell. An empty one opens nothing.
    void OpenLink(const std::string& address);

    /// Gives the value of an environment variable, or nothing.
    using Environment = std::function<const char*(const char*)>;
    static constexpr const char* refusalTitle = "Bistro cannot go on";
    /// Whether a message box may be seen: a display is named, and the game is not told to draw where nobody looks.
    static bool MayShowMessages(const Environment& environment);
    /// Says why the game ends in a message box, and waits until it is closed, where one may be seen: a game started
    /// from the desktop has no terminal to say it in. The box is titled `refusalTitle`.
    static void ShowRefusal(std::string_view reason);

    const std::string& LastCopied() const { return copied; }
    const std::vector<std::string>& OpenedLinks() const { return opened; }

private:
    bool connected = false;
    std::string copied;
    std::vector<std::string> opened;
};
