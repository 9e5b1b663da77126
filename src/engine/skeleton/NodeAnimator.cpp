#include "engine/skeleton/NodeAnimator.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Groups.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Rig.h"
#include "platform/Log.h"

/// A node that the clip moves. Only what the clip has tracks for is touched, so the game may set the rest.
struct NodeAnimator::Target
{
    std::string_view id;
    Ref<Node> node;
    std::vector<const Track*> tracks;
    /// Places are changed by difference, so that a layout or the game may move the node meanwhile.
    Motion applied;
    Vec2 restingScale;
    Color restingColor;
    float restingAlpha = 1;
    float pixelSize = 1;
    /// Found when the clip is bound, and only where it has alpha or colour tracks, so that a frame just sets them.
    Ref<Opacity> faded;
    Ref<Graphic> tinted;

    bool Changes(Channel channel) const { return std::ranges::count(tracks, channel, &Track::channel) > 0; }

    void Remember()
    {
        pixelSize = node->Parent() && Canvas::RootOf(node->Parent()) ? 1 : 1 / floorPixelsPerUnit;
        restingScale = node->Scale();
        Graphic* graphic = node->Get<Graphic>();
        if (graphic)
            restingColor = graphic->color;
        if (Changes(Channel::color))
            tinted = graphic;
        if (Changes(Channel::alpha))
        {
            faded = node->Get<Opacity>() ? node->Get<Opacity>() : node->Add<Opacity>();
            restingAlpha = faded->alpha;
        }
    }

    void Show(const Motion& motion)
    {
        if (!node)
            return;
        node->SetAnchoredPosition(node->AnchoredPosition() + (motion.offset - applied.offset));
        node->SetRotation(node->Rotation() + (motion.rotation - applied.rotation));
        if (motion.scale != applied.scale)
            node->SetScale(restingScale * motion.scale);
        if (Opacity* opacity = faded)
            opacity->alpha = restingAlpha * motion.tint.a;
        if (Graphic* graphic = tinted)
            graphic->color = restingColor * motion.tint.WithAlpha(1);
        applied = motion;
    }
};

NodeAnimator::NodeAnimator() = default;
NodeAnimator::~NodeAnimator() = default;

void NodeAnimator::Bind(Binder& binder)
{
    BindPlayback(binder);
    binder.Action("Play", this, &NodeAnimator::PlayOnce);
}
REGISTER_COMPONENT(NodeAnimator);

void NodeAnimator::OnEnable()
{
    if (!CurrentClip())
        PlayOpeningClip();
}

void NodeAnimator::OnDisable()
{
    Stop();
}

const AnimationClip* NodeAnimator::LookUp(std::string_view name) const
{
    return FindClip(NodeClips(), name);
}

void NodeAnimator::OnClipMoved()
{
    if (bound != CurrentClip())
        FindTargets();
    for (Target& target : targets)
    {
        Motion motion;
        for (const Track* track : target.tracks)
            track->Apply(Progress(), motion);
        // Clips are written in art pixels, so that one serves on screens and on the floor.
        motion.offset = motion.offset * target.pixelSize;
        target.Show(motion);
    }
}

void NodeAnimator::FindTargets()
{
    for (Target& target : std::exchange(targets, {}))
        target.Show({});
    bound = CurrentClip();
    if (!bound)
        return;

    for (const Track& track : bound->tracks)
    {
        Node* node = track.target.empty() ? GetNode() : GetNode()->Find(track.target);
        if (!node)
        {
            Log::Error("{} has no '{}' for the clip '{}'", GetNode()->Path(), track.target, bound->name);
            continue;
        }
        const auto known = std::ranges::find(targets, track.target, &Target::id);
        (known != targets.end() ? *known : targets.emplace_back(Target{track.target, node})).tracks.push_back(&track);
    }
    for (Target& target : targets)
        target.Remember();
}
