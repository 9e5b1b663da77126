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
    for (const auto& [variables, shown] : cases)
    {
        const auto environment = [&](const char* name) {
            const auto found = variables.find(name);
            return found != variables.end() ? found->second.c_str() : nullptr;
        };
        EXPECT_EQ(Desktop::MayShowMessages(environment), shown) << testing::PrintToString(variables);
    }
}
