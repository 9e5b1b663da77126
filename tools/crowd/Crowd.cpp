#include "crowd/Crowd.h"

#include "core/widgets/SmallWidgets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "platform/Log.h"
#include "restaurant/actors/Guest.h"
#include "restaurant/widgets/UIChat.h"
#include "restaurant/widgets/UIOrder.h"
#include "script/Driver.h"
#include "script/Levels.h"
#include "script/Screen.h"
#include "script/Staging.h"

#include <iostream>

namespace
{
/// A bubble's outline, and the part of it that says something.
struct Bubble
{
    Rect body;
    Rect words;
};

/// Rectangles that share no more than a sliver count as apart.
bool Covers(Rect a, Rect b)
{
    constexpr Vec2 sliver{3, 3};
    return Rect{a.min + sliver, a.max - sliver}.Overlaps(b);
}

bool OnScreen(const Rect& rect)
{
    return rect.Overlaps({{}, referenceScreen});
}

Rect Union(const Rect& a, const Rect& b)
{
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::vector<Bubble> Bubbles()
{
    std::vector<Bubble> bubbles;
    for (const Ref<UIOrder>& order : Scene::S()->World()->GetAllInChildren<UIOrder>())
    {
        const Node* frame = order->GetNode()->Find("frame");
        if (!frame || !frame->IsActiveInScene())
            continue;
        Bubble bubble{Screen::Extent(frame), {}};
        bool any = false;
        for (const Ref<UIDish>& line : frame->GetAllInChildren<UIDish>())
        {
            const Rect extent = Screen::Extent(line->GetNode());
            bubble.words = any ? Union(bubble.words, extent) : extent;
            any = true;
        }
        if (any && OnScreen(bubble.body))
            bubbles.push_back(bubble);
    }
    for (const Ref<UIChat>& chat : Scene::S()->World()->GetAllInChildren<UIChat>())
    {
        const Node* words = chat->GetNode()->Find("txtChat");
        if (!words || !chat->GetNode()->IsActiveInScene() || chat->GetNode()->ChildCount() == 0)
            continue;
        const Bubble bubble{Screen::Extent(chat->GetNode()->Child(0)), Screen::Extent(words)};
        if (OnScreen(bubble.body))
            bubbles.push_back(bubble);
    }
    return bubbles;
}

/// Whether the actor is a guest at its seat or its place in the lane, where it orders, waits and eats.
bool IsSeated(const Human* human)
{
    const auto* guest = dynamic_cast<const Guest*>(human);
    if (!guest)
        return false;
    const CustomerStatus status = guest->CustomerData()->Status;
    return status == CustomerStatus::WaitTakeOrder || status == CustomerStatus::OrderComplete ||
           status == CustomerStatus::WaitDish;
}

/// The faces of the guests and staff, from brow to chin; or of the seated guests alone.
std::vector<Rect> Faces(bool seatedOnly)
{
    constexpr Rect face{{-44, 10}, {44, 76}};
    std::vector<Rect> faces;
    for (const Ref<Skeleton>& figure : Scene::S()->World()->GetAllInChildren<Skeleton>())
    {
        const Rig* rig = figure->GetRig();
        const Human* human = figure->GetNode()->GetInParents<Human>();
        if (!rig || rig->BoneIndex("head") < 0 || rig->BoneIndex("face") < 0 || Canvas::RootOf(figure->GetNode()) ||
            !human || (seatedOnly && !IsSeated(human)))
            continue;
        const Rect extent = Camera::WorldToScreen() * (figure->BoneTransform("head") * face);
        if (OnScreen(extent))
            faces.push_back(extent);
    }
    return faces;
}

std::vector<Rect> Signboards()
{
    std::vector<Rect> signs;
    for (const Node* sign : Screen::FindAll("signboard"))
        signs.push_back(Screen::Extent(sign));
    return signs;
}

/// The buttons that stand down both sides of the screen, over the floor.
std::vector<Rect> SideButtons()
{
    std::vector<Rect> buttons;
    for (const std::string_view column : {"Main/left", "Main/right", "Main/visitors"})
        for (const Node* side : Screen::FindAll(column))
            for (Node* control : Screen::Controls())
                if (control->IsUnder(side) && Screen::FindVisible(control->Path()) == control)
                    buttons.push_back(Screen::Extent(control));
    return buttons;
}
} // namespace

CrowdCounts& CrowdCounts::operator+=(const CrowdCounts& other)
{
    bubbleOverText += other.bubbleOverText;
    bubbleOverFace += other.bubbleOverFace;
    bubbleOverSign += other.bubbleOverSign;
    hudOverFloor += other.hudOverFloor;
    return *this;
}

CrowdCounts CountCovered()
{
    Layout::Refresh();
    const std::vector<Bubble> bubbles = Bubbles();
    const std::vector<Rect> faces = Faces(false);
    CrowdCounts counts;
    for (size_t a = 0; a < bubbles.size(); ++a)
    {
        for (size_t b = a + 1; b < bubbles.size(); ++b)
            counts.bubbleOverText +=
                Covers(bubbles[a].body, bubbles[b].words) || Covers(bubbles[b].body, bubbles[a].words);
        counts.bubbleOverFace += static_cast<int>(
            std::ranges::count_if(faces, [&](const Rect& face) { return Covers(bubbles[a].body, face); }));
        counts.bubbleOverSign += static_cast<int>(
            std::ranges::count_if(Signboards(), [&](const Rect& sign) { return Covers(bubbles[a].body, sign); }));
    }
    const std::vector<Rect> guests = Faces(true);
    for (const Rect& button : SideButtons())
    {
        counts.hudOverFloor += static_cast<int>(
            std::ranges::count_if(bubbles, [&](const Bubble& bubble) { return Covers(button, bubble.body); }));
        counts.hudOverFloor +=
            static_cast<int>(std::ranges::count_if(guests, [&](const Rect& face) { return Covers(button, face); }));
    }
    return counts;
}

void RunCrowd(const AppSetup& setup, DateTime now, const CrowdOptions& options)
{
    // Long enough for every seat to fill; then a few moments, each a new arrangement.
    constexpr double fill = 40;
    constexpr int moments = 6;
    constexpr double apart = 2.5;
    constexpr int framesToArrange = 8;
    Driver game(setup, now);
    Localization::S()->SetLanguage(options.language);
    game.StartAt("Zone0_0");
    CrowdCounts total;
    for (const LevelScene& level : LevelScenes())
    {
        if (level.name.find(options.only) == std::string::npos)
            continue;
        game.StartAt(level.name);
        Staging::BuyEverything(1000);
        Staging::HireFullStaff();
        game.Wait(fill);
        // The side columns at their longest: the helper's offer is up.
        Staging::OfferHelper();
        CrowdCounts counts;
        for (int moment = 0; moment < moments; ++moment)
        {
            game.Wait(apart);
            // Nothing is drawn here, so the bubbles have their sizes only once the layout is worked out. As in a drawn
            // game it is, for the frames in which the floor arranges its bubbles.
            for (int frame = 0; frame < framesToArrange; ++frame)
            {
                Layout::Refresh();
                game.Frames();
            }
            counts += CountCovered();
        }
        std::cout << fmt::format("{} text {} faces {} signs {} hud {}\n", level.name, counts.bubbleOverText,
                                 counts.bubbleOverFace, counts.bubbleOverSign, counts.hudOverFloor);
        total += counts;
    }
    std::cout << fmt::format("total text {} faces {} signs {} hud {}\n", total.bubbleOverText, total.bubbleOverFace,
                             total.bubbleOverSign, total.hudOverFloor);
    if (total.Total() > options.most)
        Log::Error("something on the floor is covered {} times, more than {}", total.Total(), options.most);
}
