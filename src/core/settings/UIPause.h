/*
 * Declares the pause popup, which inherits its music and sound toggles from UIAudioSwitches and
 * sends both Home and Replay through one Ask that differs only in the question string.
 */
#pragma once

#include "core/settings/UISetting.h"

/// Stops the game's time while it is open.
class UIPause : public UIAudioSwitches
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;

    void Home() { Ask("Home"); }
    void Replay() { Ask("Replay"); }

    void Bind(Binder& binder) override;

private:
    void UpdateUIMusic(bool on) override;
    void UpdateUISound(bool on) override;
    void Ask(const std::string& question);

    Ref<Node> iconMusicOn, iconMusicOff, btnMusicOn, btnMusicOff;
    Ref<Node> iconSoundOn, iconSoundOff, btnSoundOn, btnSoundOff;
    float oldTimeScale = 1;
};
