/*
 * Runs animations as a list of shared states that Tween handles point to. A factory such as Move
 * wraps the writing of a value in a function and appends a state; the setters then change that
 * same state through the handle. StepAll advances the states and hands each function its eased
 * progress. Ending a tween merely sets its flag, and StepAll erases flagged ones after its loop,
 * so callbacks may start or kill tweens during it.
 */
#include "engine/time/Tween.h"

#include "engine/scene/Node.h"
#include "engine/time/GameTime.h"
#include "platform/PerRun.h"

struct TweenState
{
    /// Takes the eased progress; false once its target is gone.
    std::function<bool(float)> apply;
    Ref<Node> node;
    float duration = 0;
    /// Negative during the delay.
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool over = false;
    Callback onComplete;

    void Step()
    {
        // What is left of the step after the delay counts: from -0.2, two steps of 0.15 reach 0.1.
        elapsed += realTime ? GameTime::RealDelta() : GameTime::Delta();
        if (elapsed < 0)
            return;
        // A duration of 0 is last at once, so the division below never meets it. A plain 1 makes a
        // late step land on the target. The flag goes up before the callback, which thus sees an
        // ended tween; if `apply` killed the tween, the callback is skipped.
        const bool last = elapsed >= duration;
        if (!apply(last ? 1 : ApplyEase(ease, elapsed / duration)))
            over = true;
        else if (last && !std::exchange(over, true))
            std::exchange(onComplete, nullptr)();
    }
};

namespace
{
struct Tweens : PerRun<Tweens>
{
    std::vector<std::shared_ptr<TweenState>> running;
};

std::shared_ptr<TweenState> Begin(float seconds, std::function<bool(float)> apply, Node* node = nullptr)
{
    return Tweens::S()->running.emplace_back(
        std::make_shared<TweenState>(TweenState{.apply = std::move(apply), .node = node, .duration = seconds}));
}

/// `write` gets the node, what `read` gave at the first step, and the progress.
template <class Read, class Write>
std::shared_ptr<TweenState> BeginOn(Node* target, float seconds, Read read, Write write)
{
    using Start = std::optional<std::remove_cvref_t<std::invoke_result_t<Read, Node&>>>;
    const auto apply = [node = Ref<Node>(target), from = Start(), read, write](float t) mutable {
        if (!node)
            return false;
        // Read at the first step past the delay, so a tween delayed behind another starts from
        // where that one left the node.
        if (!from)
            from = std::invoke(read, *node);
        write(*node, *from, t);
        return true;
    };
    return Begin(seconds, apply, target);
}

template <class T>
std::shared_ptr<TweenState> BeginValue(T from, T to, float seconds, Delegate<void(T)> apply)
{
    return Begin(seconds, [=](float t) {
        apply(t == 1 ? to : Lerp(from, to, t));
        return static_cast<bool>(apply);
    });
}

// The added term is 0 at both ends and peaks halfway: a height of 40 gives 30 at t = 0.25 and 40
// at 0.5. An ease that overshoots 1 dips below the line.
Vec2 AlongArc(Vec2 from, Vec2 to, float height, float t)
{
    return Lerp(from, to, t) + Vec2{0, 4 * height * t * (1 - t)};
}

// Four parabolas of equal steepness that meet at 1: at t = 8/11 the second gives 0.25 + 0.75 and
// the third 0.0625 + 0.9375. Changing one number means changing its neighbours.
float Bounce(float t)
{
    const auto hop = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    if (t < 4 / 11.0f)
        return hop(0, 0);
    if (t < 8 / 11.0f)
        return hop(6 / 11.0f, 0.75f);
    return t < 10 / 11.0f ? hop(9 / 11.0f, 0.9375f) : hop(10.5f / 11, 0.984375f);
}
} // namespace

float ApplyEase(Ease ease, float t)
{
    constexpr float quarterTurn = 90 * radiansPerDegree;
    constexpr float overshoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InSine:
        return 1 - std::cos(t * quarterTurn);
    case Ease::OutSine:
        return std::sin(t * quarterTurn);
    case Ease::InOutSine:
        return (1 - std::cos(2 * t * quarterTurn)) / 2;
    // The two Back eases leave the range 0 to 1: halfway, InBack gives about -0.088 and OutBack
    // 1.088.
    case Ease::InBack:
        return t * t * (t - overshoot * rest);
    case Ease::OutBack:
        return 1 - rest * rest * (rest - overshoot * t);
    case Ease::OutBounce:
        return Bounce(t);
    }
    return t;
}

Tween Tween::Move(Node* node, Vec2 to, float seconds)
{
    return Jump(node, to, 0, seconds);
}

Tween Tween::MoveY(Node* node, float y, float seconds)
{
    return Tween(BeginOn(node, seconds, &Node::Position, [y](Node& n, Vec2 from, float t) {
        // x is read afresh at each step, so something else may move the node sideways meanwhile.
        n.SetPosition({n.Position().x, Lerp(from.y, y, t)});
    }));
}

Tween Tween::MoveLocal(Node* node, Vec2 to, float seconds)
{
    return JumpLocal(node, to, 0, seconds);
}

Tween Tween::MoveAnchored(Node* node, Vec2 to, float seconds)
{
    return Tween(BeginOn(node, seconds, &Node::AnchoredPosition,
                         [to](Node& n, Vec2 from, float t) { n.SetAnchoredPosition(Lerp(from, to, t)); }));
}

Tween Tween::Jump(Node* node, Vec2 to, float height, float seconds)
{
    return Tween(BeginOn(node, seconds, &Node::Position,
                         [=](Node& n, Vec2 from, float t) { n.SetPosition(AlongArc(from, to, height, t)); }));
}

Tween Tween::JumpLocal(Node* node, Vec2 to, float height, float seconds)
{
    return Tween(BeginOn(node, seconds, &Node::LocalPosition,
                         [=](Node& n, Vec2 from, float t) { n.SetLocalPosition(AlongArc(from, to, height, t)); }));
}

Tween Tween::Scale(Node* node, Vec2 to, float seconds)
{
    return Tween(
        BeginOn(node, seconds, &Node::Scale, [to](Node& n, Vec2 from, float t) { n.SetScale(Lerp(from, to, t)); }));
}

// Plain interpolation without wrapping: from 350 to 10 it turns back through 180.
Tween Tween::Rotate(Node* node, float degrees, float seconds)
{
    return Tween(BeginOn(node, seconds, &Node::Rotation,
                         [degrees](Node& n, float from, float t) { n.SetRotation(Lerp(from, degrees, t)); }));
}

Tween Tween::Value(float from, float to, float seconds, Delegate<void(float)> apply)
{
    return Tween(BeginValue(from, to, seconds, std::move(apply)));
}

Tween Tween::Tint(Color from, Color to, float seconds, Delegate<void(Color)> apply)
{
    return Tween(BeginValue(from, to, seconds, std::move(apply)));
}

void Tween::KillAll()
{
    for (const auto& tween : Tweens::S()->running)
        tween->over = true;
}

// A null node ends nothing; without the test it could match the tweens that have no node.
void Tween::KillAllOn(const Node* node)
{
    for (const auto& tween : Tweens::S()->running)
        if (node && tween->node == node)
            tween->over = true;
}

void Tween::StepAll()
{
    auto& running = Tweens::S()->running;
    // The count is taken first, so a tween started by a callback waits for the next call. The list
    // may grow meanwhile: the index still holds, and the reference is to the state, not to the
    // list's slot.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (TweenState& tween = *running[i]; !tween.over)
            tween.Step();
    std::erase_if(running, [](const auto& tween) { return tween->over; });
}

Tween Tween::SetEase(Ease ease) const
{
    state->ease = ease;
    return *this;
}

// On a tween under way this rewinds the progress, but a node's starting value, once read, is kept.
Tween Tween::SetDelay(float seconds) const
{
    state->elapsed = -seconds;
    return *this;
}

Tween Tween::InRealTime() const
{
    state->realTime = true;
    return *this;
}

Tween Tween::OnComplete(Callback callback) const
{
    state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const
{
    return state && !state->over;
}

void Tween::Kill() const
{
    if (state)
        state->over = true;
}
