#include "crowd/Crowd.h"

#include "core/behaviours/AutoDestroyObject.h"
#include "core/screens/UIView.h"
#include "core/widgets/SmallWidgets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Layout.h"
#include "platform/Log.h"
#include "restaurant/actors/DishHuman.h"
#include "restaurant/actors/Guest.h"
#include "restaurant/stations/Dish.h"
#include "restaurant/stations/Price.h"
#include "restaurant/tips/TipPrb.h"
#include "restaurant/widgets/FloorBubbles.h"
#include "restaurant/widgets/UIChat.h"
#include "restaurant/widgets/UIOrder.h"
#include "script/Screen.h"
#include "shots/Shots.h"

#include <iostream>
#include <optional>

namespace
{
/// A bubble's outline, the part of it that says something, and how far the layout moved it from its spot.
struct Bubble
{
    Rect body;
    Rect words;
    Vec2 moved;
};

/// How far the layout moved the bubble, on the screen.
Vec2 MovedBy(const FloorBubble* bubble)
{
    return bubble ? Camera::WorldToScreen().Direction(bubble->offset) : Vec2{};
}

/// Rectangles that share no more than a sliver count as apart.
bool Covers(Rect a, Rect b)
{
    constexpr Vec2 sliver{3, 3};
    return Rect{a.min + sliver, a.max - sliver}.Overlaps(b);
}

/// Whether a screen or a popup hides the point of the floor: an opaque piece of one is drawn there.
bool UnderScreen(Vec2 point, const std::vector<DrawItem>& items)
{
    constexpr float opaque = 0.9f;
    const Vec2 world = Camera::ScreenToWorld(point);
    return std::ranges::any_of(items, [&](const DrawItem& item) {
        return item.onScreen && item.opacity > opaque && item.graphic->color.a > opaque && item.Contains(world) &&
               item.graphic->GetNode()->GetInParents<UIView>();
    });
}

/// What covers what where the player sees it: on the floor that no screen or popup hides.
class Sight
{
public:
    Sight() : items(DrawList::Build()) {}

    bool Covers(const Rect& over, const Rect& under) const
    {
        if (!::Covers(over, under))
            return false;
        const Rect both{{std::max(over.min.x, under.min.x), std::max(over.min.y, under.min.y)},
                        {std::min(over.max.x, under.max.x), std::min(over.max.y, under.max.y)}};
        // The middle of the overlap and four points around it, so that a popup's edge across it still lets it count.
        for (const Vec2 at : {Vec2{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}})
            if (!UnderScreen(both.min + both.Size() * at, items))
                return true;
        return false;
    }

    int CountOver(const Rect& over, const std::vector<Rect>& under) const
    {
        return static_cast<int>(std::ranges::count_if(under, [&](const Rect& rect) { return Covers(over, rect); }));
    }

private:
    std::vector<DrawItem> items;
};

bool OnScreen(const Rect& rect)
{
    return rect.Overlaps({{}, referenceScreen});
}

Rect Union(const Rect& a, const Rect& b)
{
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// What a node shows on the screen: a picture without a size of its own shows at the size of its art, and a label
/// only where it has letters.
Rect Shown(const Node* node)
{
    if (const Text* text = node->Get<Text>())
    {
        // One without an area of its own is as wide and high as its words.
        if (node->Size().x <= 0 || node->Size().y <= 0)
            return Camera::WorldToScreen() * text->WorldBounds();
        const Rect box = Screen::Extent(node);
        const Vec2 letters = Camera::WorldToScreen().Direction(text->PreferredSize(node->Size().x));
        const Vec2 size{std::min(box.Size().x, std::abs(letters.x)), std::min(box.Size().y, std::abs(letters.y))};
        return Rect::Around(box.Centre(), size);
    }
    if (const Graphic* graphic = node->Get<Graphic>())
        return Camera::WorldToScreen() * graphic->WorldBounds();
    return Screen::Extent(node);
}

std::vector<Bubble> Bubbles()
{
    std::vector<Bubble> bubbles;
    for (const Ref<UIOrder>& order : Scene::S()->World()->GetAllInChildren<UIOrder>())
    {
        const Node* frame = order->GetNode()->Find("frame");
        if (!frame || !frame->IsActiveInScene())
            continue;
        Bubble bubble{Screen::Extent(frame), {}, MovedBy(order->GetNode()->GetInChildren<FloorBubble>())};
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
        const FloorBubble* place = chat->GetNode()->Get<FloorBubble>();
        if (!words || !chat->GetNode()->IsActiveInScene() || chat->GetNode()->ChildCount() == 0 ||
            (place && place->IsWaiting()))
            continue;
        const Bubble bubble{Screen::Extent(chat->GetNode()->Child(0)), Shown(words), MovedBy(place)};
        if (OnScreen(bubble.body))
            bubbles.push_back(bubble);
    }
    return bubbles;
}

/// Labels that float over the floor for a moment, each only where it has letters: what a station's level brings, and
/// the hint line of the merge hint.
std::vector<Rect> Floating()
{
    std::vector<Rect> labels;
    for (const Ref<Text>& text : Scene::S()->World()->GetAllInChildren<Text>())
    {
        const Node* node = text->GetNode();
        const Canvas* canvas = Canvas::RootOf(node);
        // A paid amount counts as a pill, coin and all.
        if ((canvas && canvas->mode == Canvas::Mode::Screen) || !node->GetInParents<AutoDestroyObject>() ||
            node->GetInParents<Price>() || text->GetText().empty())
            continue;
        if (const Rect shown = Shown(node); OnScreen(shown) && shown.Size().x > 0 && shown.Size().y > 0)
            labels.push_back(shown);
    }
    if (const Node* hint = Screen::FindVisible("UITutorial/txtSuggest"))
        labels.push_back(Shown(hint));
    return labels;
}

/// An amount on the floor in its pill: what it shows, coin and all, and where its figure is.
struct Pill
{
    Rect shown;
    Rect amount;
};

/// What the pill's nodes show together, and where its amount is; none where its amount is hidden or blank.
std::optional<Pill> PillOf(const Node* amount, std::initializer_list<const Node*> parts)
{
    const Text* text = amount ? amount->Get<Text>() : nullptr;
    if (!text || !amount->IsActiveInScene() || text->GetText().empty())
        return {};
    Pill pill{Shown(amount), Shown(amount)};
    for (const Node* part : parts)
        if (part && part->IsActiveInScene())
            pill.shown = Union(pill.shown, Shown(part));
    if (!OnScreen(pill.shown))
        return {};
    return pill;
}

/// The amounts on the floor: those that guests just paid, the prices of the dishes on the counters and of those that
/// workers carry, and the tips that wait on the tables.
std::vector<Pill> Pills()
{
    std::vector<Pill> pills;
    const auto add = [&](const std::optional<Pill>& pill) {
        if (pill)
            pills.push_back(*pill);
    };
    const Node* world = Scene::S()->World();
    for (const Ref<Price>& price : world->GetAllInChildren<Price>())
        if (price->GetNode()->GetInParents<AutoDestroyObject>() || price->GetNode()->GetInParents<Dish>())
            add(PillOf(price->GetNode()->Find("txtPrice"), {price->GetNode()->Find("spBg")}));
    for (const Ref<DishHuman>& hands : world->GetAllInChildren<DishHuman>())
        if (const Node* label = hands->GetNode()->Find("price"))
            add(PillOf(label->Find("txtContent"), {label}));
    for (const Ref<TipPrb>& tip : world->GetAllInChildren<TipPrb>())
        add(PillOf(tip->GetNode()->Find("txtPriceTip"), {}));
    return pills;
}

/// The coin beside a paid amount.
std::vector<Rect> PaidCoins()
{
    std::vector<Rect> coins;
    for (const Node* coin : Screen::FindAll("spBg"))
        if (!Canvas::RootOf(coin))
            coins.push_back(Shown(coin));
    return coins;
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
        signs.push_back(Shown(sign));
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

/// What the floor's layout keeps every bubble off: the HUD, the station's bonuses and the like.
std::vector<Rect> KeptClear()
{
    std::vector<Rect> world;
    for (const Node* node : Screen::FindAll("KeepClear"))
        node->Get<KeepClear>()->Collect(world);
    std::vector<Rect> rects;
    for (const Rect& rect : world)
        rects.push_back(Camera::WorldToScreen() * rect);
    return rects;
}

/// Whether a bubble could have stood within the screen at one of the places that the floor's layout may give it, up
/// or aside from its spot, without covering any of these.
bool HasRoom(const Bubble& bubble, const std::vector<const Rect*>& others)
{
    const Vec2 size = bubble.body.Size();
    for (const Vec2 step : BubbleLayout::Places())
    {
        const Vec2 by = Vec2{size.x * step.x, size.y * step.y} - bubble.moved;
        const Rect moved{bubble.body.min + by, bubble.body.max + by};
        if (Rect{{}, referenceScreen}.Contains(moved.min) && Rect{{}, referenceScreen}.Contains(moved.max) &&
            std::ranges::none_of(others, [&](const Rect* other) { return Covers(moved, *other); }))
            return true;
    }
    return false;
}
} // namespace

CrowdCounts& CrowdCounts::operator+=(const CrowdCounts& other)
{
    bubbleOverText += other.bubbleOverText;
    pillAndBubble += other.pillAndBubble;
    bubbleOverFace += other.bubbleOverFace;
    faceWithRoom += other.faceWithRoom;
    bubbleOverSign += other.bubbleOverSign;
    hudOverFloor += other.hudOverFloor;
    return *this;
}

CrowdCounts CountCovered()
{
    Layout::Refresh();
    const std::vector<Bubble> bubbles = Bubbles();
    const std::vector<Rect> faces = Faces(false);
    const std::vector<Rect> signs = Signboards();
    const std::vector<Rect> floating = Floating();
    const std::vector<Rect> clear = KeptClear();
    const std::vector<Pill> pills = Pills();
    const Sight sight;
    CrowdCounts counts;
    // A pill over a bubble's words, or a bubble over a pill's amount: either way one of them cannot be read.
    for (const Bubble& bubble : bubbles)
        for (const Pill& pill : pills)
            counts.pillAndBubble += sight.Covers(pill.shown, bubble.words) || sight.Covers(bubble.body, pill.amount);
    for (size_t a = 0; a < bubbles.size(); ++a)
    {
        for (size_t b = a + 1; b < bubbles.size(); ++b)
            counts.bubbleOverText +=
                sight.Covers(bubbles[a].body, bubbles[b].words) || sight.Covers(bubbles[b].body, bubbles[a].words);

        counts.bubbleOverText += sight.CountOver(bubbles[a].words, floating);
        counts.bubbleOverSign += sight.CountOver(bubbles[a].body, signs);
        for (const Rect& face : faces)
            if (sight.Covers(bubbles[a].body, face))
            {
                ++counts.bubbleOverFace;
                // Room counts only among what a bubble must keep clear of, and the faces that it did not cover.
                std::vector<const Rect*> others;
                for (size_t b = 0; b < bubbles.size(); ++b)
                    if (b != a)
                        others.push_back(&bubbles[b].body);
                for (const Rect& rect : signs)
                    others.push_back(&rect);
                for (const Rect& rect : faces)
                    others.push_back(&rect);
                for (const Rect& rect : clear)
                    others.push_back(&rect);
                counts.faceWithRoom += HasRoom(bubbles[a], others);
            }
    }
    for (const Rect& sign : signs)
        counts.bubbleOverSign += sight.CountOver(sign, floating);
    for (const Rect& coin : PaidCoins())
        counts.bubbleOverFace += sight.CountOver(coin, faces);
    const std::vector<Rect> guests = Faces(true);
    for (const Rect& button : SideButtons())
    {
        counts.hudOverFloor += static_cast<int>(
            std::ranges::count_if(bubbles, [&](const Bubble& bubble) { return sight.Covers(button, bubble.body); }));
        counts.hudOverFloor += sight.CountOver(button, guests);
    }
    return counts;
}

void RunCrowd(const AppSetup& setup, DateTime now, const CrowdOptions& options)
{
    CrowdCounts total;
    Studio::atSnap = [&](Studio& game, std::string_view name) {
        if (!Scene::S()->World()->Find("floor"))
            return;
        game.Arrange();
        const CrowdCounts counts = CountCovered();
        if (counts.Total() > 0)
            std::cout << fmt::format("{} text {} pills {} faces {} (with room {}) signs {} hud {}\n", name,
                                     counts.bubbleOverText, counts.pillAndBubble, counts.bubbleOverFace,
                                     counts.faceWithRoom, counts.bubbleOverSign, counts.hudOverFloor);
        total += counts;
    };
    TakeShots(setup, now, {.only = options.only, .language = options.language});
    Studio::atSnap = nullptr;
    std::cout << fmt::format("total text {} pills {} faces {} (with room {}) signs {} hud {}\n", total.bubbleOverText,
                             total.pillAndBubble, total.bubbleOverFace, total.faceWithRoom, total.bubbleOverSign,
                             total.hudOverFloor);
    if (total.Hard() > options.mostHard)
        Log::Error("bubbles' words, amounts and signboards are covered {} times, more than {}", total.Hard(),
                   options.mostHard);
    if (total.faceWithRoom > options.mostRoom)
        Log::Error("faces are covered where the bubble had room {} times, more than {}", total.faceWithRoom,
                   options.mostRoom);
    if (total.bubbleOverFace + total.hudOverFloor > options.most)
        Log::Error("faces and side buttons cover the floor {} times, more than {}",
                   total.bubbleOverFace + total.hudOverFloor, options.most);
}
