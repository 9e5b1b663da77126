/*
 * Freezes game time while the pause screen is open and restores the earlier speed on `Hide`. `Ask`
 * puts a confirmation in its place, whose callbacks either close the pause or bring it back.
 */
#include "core/settings/UIPause.h"

#include "core/widgets/UIConfirm.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

REGISTER_COMPONENT(UIPause);

namespace
{
void SetActiveAll(std::initializer_list<Node*> nodes, bool active)
{
    for (Node* node : nodes)
        node->SetActive(active);
}
} // namespace

void UIPause::Bind(Binder& binder)
{
    UIAudioSwitches::Bind(binder);
    BIND(iconMusicOn);
    BIND(iconMusicOff);
    BIND(btnMusicOn);
    BIND(btnMusicOff);
    BIND(iconSoundOn);
    BIND(iconSoundOff);
    BIND(btnSoundOn);
    BIND(btnSoundOff);
    BIND_ACTION(Home);
    BIND_ACTION(Replay);
}

void UIPause::Show(const Payload& payload)
{
    // A question may have left the whole screen switched off.
    SetActive(true);
    UIAudioSwitches::Show(payload);
    // When shown again while paused, the scale is already 0 and must not be saved, or `Hide` would
    // leave the game frozen. At speed 2, the 2 survives the second `Show`.
    if (GameTime::Scale() > 0)
        oldTimeScale = GameTime::Scale();
    GameTime::SetScale(0);
}

void UIPause::Hide()
{
    UIView::Hide();
    GameTime::SetScale(oldTimeScale);
}

void UIPause::UpdateUIMusic(bool on)
{
    SetActiveAll({iconMusicOn, btnMusicOn}, on);
    SetActiveAll({iconMusicOff, btnMusicOff}, !on);
}

void UIPause::UpdateUISound(bool on)
{
    SetActiveAll({iconSoundOn, btnSoundOn}, on);
    SetActiveAll({iconSoundOff, btnSoundOff}, !on);
}

void UIPause::Ask(const std::string& question)
{
    // Switches off the node, not just the content, and leaves time stopped while the question is
    // open.
    SetActive(false);
    UIConfirm::Ask("Title Confirm " + question, "Des Confirm " + question, {this, &UIPause::Hide},
                   {this, [this] { SetActive(true); }});
}
