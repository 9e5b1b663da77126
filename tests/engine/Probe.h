#pragma once

#include "engine/markup/Binder.h"
#include "platform/PerRun.h"

/// What the probes of a run have been through.
struct Journal : PerRun<Journal>
{
    std::string text;

    static void Note(std::string_view entry) { (S()->text += S()->text.empty() ? "" : " ") += entry; }
    static std::string Take() { return std::exchange(S()->text, {}); }
};

/// Notes its hooks in the journal, and runs the actions that its markup gives for them.
struct Probe : Component
{
    Event<> onWake;
    Event<> onEnable;
    Event<> onDisable;

    void Hide() { SetActive(false); }
    void Say(const std::string& word) { Journal::Note(GetNode()->id + ":" + word); }
    void Bind(Binder& binder) override;

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { Say("start"); }
    void OnDisable() override;
    void OnDestroy() override { Say("destroy"); }
    void OnAppPause(bool paused) override { Say(paused ? "pause" : "resume"); }
};
