#pragma once

#include "engine/base/Event.h"

#include <string>

class Binder;
struct AnimationClip;

/// Keeps the time of one clip and tells of what happens in it. Listeners may start another clip or hide the object.
class ClipPlayer
{
public:
    virtual ~ClipPlayer() = default;

    /// Starts the clip from its beginning; the clip that it replaces never completes. A missing one is logged.
    void Play(std::string_view name, bool loop = false);
    /// Back to the resting pose, without completing.
    void Stop();

    bool HasClip(std::string_view name) const { return LookUp(name) != nullptr; }
    bool HasEvent(std::string_view clip, std::string_view event) const;
    /// Seconds; 0 for a missing clip.
    float ClipLength(std::string_view name) const;
    /// The clip playing, or resting on its last frame; empty with none.
    const std::string& ClipName() const;
    bool IsPlaying() const { return current && !ended; }
    bool IsLooping() const { return looping; }

    /// With the clip's name, at its end and at the end of each round of a loop.
    Event<const std::string&> Completed;
    /// With the clip's name and the event's.
    Event<const std::string&, const std::string&> EventFired;

    /// 0 freezes.
    float timeScale = 1;
    /// Goes on while the game's time stands still.
    bool realTime = false;

protected:
    virtual const AnimationClip* LookUp(std::string_view name) const = 0;
    /// The clip or its time has changed.
    virtual void OnClipMoved() {}

    /// `clip`, `loop`, `phase`, `timeScale` and `realTime`.
    void BindPlayback(Binder& binder);
    /// Plays what the markup asks for, if anything.
    void PlayOpeningClip();
    /// The same, but only where that is still the clip in hand.
    void ReplayOpeningClip();
    /// By this frame's time.
    void Advance();

    const AnimationClip* CurrentClip() const { return current; }
    float Progress() const { return progress; }

private:
    /// Moves the clip to `reach`, in rounds past its end, raising its cues and its completion on the way.
    void Reach(float reach);

    std::string openingClip;
    bool openingLoops = true;
    float openingPhase = 0;

    const AnimationClip* current = nullptr;
    float progress = 0;
    std::size_t nextCue = 0;
    /// Counts starts and stops, so that `Advance` notices a listener changing the clip under it.
    unsigned takes = 0;
    bool looping = false;
    bool ended = false;
    bool opening = false;
};
