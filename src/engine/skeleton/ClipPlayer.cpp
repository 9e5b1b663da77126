/*
 * Moves a playhead from 0 to 1 through the current clip, raising its cues and its completion on
 * the way and calling `OnClipMoved` whenever the position changes. `takes` rises with every `Play`
 * and `Stop`, which lets `Reach` notice that a handler has switched clips under it.
 */
#include "engine/skeleton/ClipPlayer.h"

#include "engine/markup/Binder.h"
#include "engine/skeleton/AnimationClip.h"
#include "engine/time/GameTime.h"
#include "platform/Log.h"

void ClipPlayer::Play(std::string_view name, bool loop)
{
    const AnimationClip* clip = LookUp(name);
    // An unknown name leaves the current clip running.
    if (!clip)
        return Log::Error("No clip is named '{}'", name);
    current = clip;
    looping = loop;
    ended = false;
    opening = false;
    progress = 0;
    nextCue = 0;
    ++takes;
    OnClipMoved();
}

void ClipPlayer::Stop()
{
    current = nullptr;
    opening = false;
    ++takes;
    OnClipMoved();
}

bool ClipPlayer::HasEvent(std::string_view clip, std::string_view event) const
{
    const AnimationClip* found = LookUp(clip);
    return found && std::ranges::count(found->cues, event, &AnimationClip::Cue::name) > 0;
}

float ClipPlayer::ClipLength(std::string_view name) const
{
    const AnimationClip* clip = LookUp(name);
    return clip ? clip->length : 0;
}

const std::string& ClipPlayer::ClipName() const
{
    static const std::string none;
    return current ? current->name : none;
}

void ClipPlayer::BindPlayback(Binder& binder)
{
    binder.Field("clip", openingClip);
    binder.Field("loop", openingLoops);
    binder.Field("phase", openingPhase);
    BIND(timeScale);
    BIND(realTime);
    if (!openingClip.empty() && !HasClip(openingClip))
        binder.Fail(fmt::format("no clip is named '{}'", openingClip));
}

void ClipPlayer::PlayOpeningClip()
{
    if (!HasClip(openingClip))
        return;
    Play(openingClip, openingLoops);
    opening = true;
    // Only the fraction counts: 1.25 starts at 0.25, and -0.25 at 0.75. Cues before that point are
    // skipped silently, but one exactly on it still fires.
    progress = openingPhase - std::floor(openingPhase);
    while (nextCue < current->cues.size() && current->cues[nextCue].at < progress)
        ++nextCue;
    OnClipMoved();
}

void ClipPlayer::ReplayOpeningClip()
{
    if (opening)
        PlayOpeningClip();
}

void ClipPlayer::Advance()
{
    const float seconds = (realTime ? GameTime::RealDelta() : GameTime::Delta()) * timeScale;
    if (!IsPlaying() || seconds <= 0)
        return;

    const AnimationClip& clip = *current;
    // Progress is a fraction of the clip, so half a second of a two-second clip adds 0.25.
    const float reach = progress + seconds / clip.length;
    // Most frames end inside the clip and pass no cue: the clip moves on, and that is all.
    if (reach < 1 && (nextCue >= clip.cues.size() || !(clip.cues[nextCue].at <= reach)))
    {
        progress = reach;
        return OnClipMoved();
    }
    Reach(reach);
}

void ClipPlayer::Reach(float reach)
{
    const AnimationClip& clip = *current;
    const unsigned take = takes;
    // One pass per run through the clip. A looping clip with a reach of 2.3 goes to 1 twice,
    // raising its cues and `Completed` each time, then stops at 0.3. After any handler a changed
    // `takes` ends the walk, since position and cue index now belong to another take.
    while (take == takes)
    {
        progress = std::min(reach, 1.0f);
        OnClipMoved();
        // The index moves on before the handlers run, so a `Play` inside one can reset it to 0 and
        // have that stand.
        while (take == takes && nextCue < clip.cues.size() && clip.cues[nextCue].at <= progress)
            EventFired.Raise(clip.name, clip.cues[nextCue++].name);
        if (take != takes || reach < 1)
            return;

        ended = !looping;
        Completed.Raise(clip.name);
        if (take != takes || ended)
            return;
        reach -= 1;
        nextCue = 0;
    }
}
