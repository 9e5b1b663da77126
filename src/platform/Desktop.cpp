/*
 * Passes copied text and links on to the system through SDL and shows the box for a refusal. A
 * copy or an accepted link is recorded first; SDL is asked only after `Connect`, and when it
 * fails, the failure is logged and the record stays.
 */
#include "platform/Desktop.h"

#include "platform/Log.h"

#include <SDL.h>

#include <cstdlib>

void Desktop::CopyToClipboard(const std::string& text)
{
    copied = text;
    if (connected && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void Desktop::OpenLink(const std::string& address)
{
    if (address.empty())
        return;
    // The opener would take anything else for an option or a file.
    if (!SDL_isalpha(address.front()) || address.find("://") == address.npos)
    {
        Log::Warning("\"{}\" is not a link", address);
        return;
    }
    opened.push_back(address);
    if (connected && SDL_OpenURL(address.c_str()) != 0)
        Log::Info("Cannot open {}: {}", address, SDL_GetError());
}

bool Desktop::MayShowMessages(const Environment& environment)
{
    // A variable that is set but empty counts as not named: DISPLAY="" alone gives no box.
    const auto named = [&](const char* name) {
        const char* value = environment(name);
        return value && *value;
    };
    // Either of these drivers rules the box out, even where DISPLAY is set.
    const char* driver = environment("SDL_VIDEODRIVER");
    const bool unseen = driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen");
    return (named("DISPLAY") || named("WAYLAND_DISPLAY")) && !unseen;
}

void Desktop::ShowRefusal(std::string_view reason)
{
    if (!MayShowMessages([](const char* name) { return std::getenv(name); }))
        return;
    // The game's window is closed by now: the box stands alone, and needs nothing started.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, refusalTitle, std::string(reason).c_str(), nullptr);
}
