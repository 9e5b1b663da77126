#include "platform/Desktop.h"

#include "platform/Log.h"

#include <SDL.h>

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
