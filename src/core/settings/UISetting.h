#pragma once

#include "core/screens/UIView.h"
#include "engine/base/Color.h"

class Image;
class Text;

/// A popup with the player's switches for music and sound.
class UIAudioSwitches : public UIView, public IPopup
{
public:
    void Show(const Payload& payload = {}) override;
    void ToggleMusic();
    void ToggleSound();

    void Bind(Binder& binder) override;

protected:
    virtual void UpdateUIMusic(bool on) = 0;
    virtual void UpdateUISound(bool on) = 0;

private:
    void Redraw();
};

/// The settings: music, sound, language, the community's links and the player's id.
class UISetting : public UIAudioSwitches
{
public:
    void Show(const Payload& payload = {}) override;

    void ChangeLanguage();
    void Rate();
    void JoinFaceBook();
    /// The first visit is rewarded.
    void JoinDiscord();
    void JoinContact();
    void CopyId();

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void UpdateUIMusic(bool on) override { DrawSwitch(frameMusic, btnMusic, on); }
    void UpdateUISound(bool on) override { DrawSwitch(frameSound, btnSound, on); }
    void DrawSwitch(Image* track, Node* knob, bool on) const;

    Ref<Node> btnMusic;
    Ref<Node> btnSound;
    Ref<Image> frameMusic;
    Ref<Image> frameSound;
    Ref<Node> objDiamond;
    Ref<Text> price;
    Ref<Text> txtId;
    Color colorOn;
    Color colorOff;
    /// How far a knob sits from the middle of its track.
    float travel = 0;
};
