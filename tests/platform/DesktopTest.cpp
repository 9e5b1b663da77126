#include "platform/Desktop.h"

#include <gtest/gtest.h>

#include <map>

// A game started from the desktop menu has nowhere else to say why it ends; a run without a display, or one told to
// draw where nobody looks, must never wait on a box that nobody can close.
TEST(DesktopTest, AMessageBoxIsShownOnlyWhereADisplayMaySeeIt)
{
    using Variables = std::map<std::string, std::string>;
    const struct
    {
        Variables variables;
        bool shown;
    } cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "x11"}}, true},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "dummy"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"SDL_VIDEODRIVER", "offscreen"}}, false},
    };
    for (const auto& row : cases)
    {
        const auto environment = [&row](const char* name) {
            const auto found = row.variables.find(name);
            return found != row.variables.end() ? found->second.c_str() : nullptr;
        };
        EXPECT_EQ(Desktop::MayShowMessages(environment), row.shown) << testing::PrintToString(row.variables);
    }
}
