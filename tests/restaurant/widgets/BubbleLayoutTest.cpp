#include "core/widgets/UICurrency.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/Human.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/stations/Price.h"
#include "restaurant/tips/TipPrb.h"
#include "restaurant/widgets/FloorBubbles.h"
#include "support/GameTest.h"

#include <cmath>

namespace
{
/// Bubbles of a unit square on bare spots, and what they must keep clear of, on a level with no restaurant.
class BubbleLayoutTest : public GameTest
{
protected:
    BubbleLayoutTest()
    {
        game.StartAt("Zone0_1", "BareLevel");
        centre = Camera::MainView().Centre();
    }

    /// A bubble whose spot is that far from the middle of the view.
    FloorBubble* Bubble(Vec2 spot, bool waits = false)
    {
        Node* place = Place(spot, fmt::format(R"(<Node><Node component="FloorBubble" body="body" waits="{}">
                                                   <Node id="body" size="1,1"><Image sprite="Ui/Bubble"/></Node></Node></Node>)",
                                              waits));
        return place->GetInChildren<FloorBubble>();
    }

    Node* Place(Vec2 at, std::string_view markup)
    {
        Node* node = NodeTemplate::Parse(markup).Instantiate(Scene::S()->World()->Find("floor"));
        node->SetPosition(centre + at);
        return node;
    }

    /// A guest who stands where it is put, that far from the middle of the view.
    Human* Guest(Vec2 at)
    {
        Node* node = NodeTemplate::Load("Prefabs/Actors/Customer").Instantiate(Scene::S()->World()->Find("floor"));
        node->SetPosition(centre + at);
        Human* human = node->Get<Human>();
        human->Anim()->Set("Customer/0");
        DictionaryHuman::S()->Add(fmt::format("guest-{}", ++guests), human);
        return human;
    }

    /// The face as it is drawn, from brow to chin.
    static Rect Face(const Human* human)
    {
        return human->Anim()->Figure()->BoneTransform("head") * Rect{{-44, 10}, {44, 76}};
    }

    static Rect Body(const FloorBubble* bubble) { return bubble->Body()->WorldRect(); }

    static bool Apart(const Rect& a, const Rect& b)
    {
        constexpr float sliver = 0.02f;
        return !Rect{a.min + Vec2{sliver, sliver}, a.max - Vec2{sliver, sliver}}.Overlaps(b);
    }

    Vec2 centre;
    int guests = 0;
};

TEST_F(BubbleLayoutTest, ABubbleMovesOffAPictureThatHasNoSizeOfItsOwn)
{
    // A signboard is drawn at the size of its art, though its node has none.
    const Node* sign = Place({0, 1.2f}, R"(<Image component="KeepClear" sprite="Ui/Bubble"/>)");
    const Rect drawn = sign->Get<Graphic>()->WorldBounds();
    ASSERT_GT(drawn.Size().x, 0.3f);
    const FloorBubble* bubble = Bubble({0, 0.5f});
    ASSERT_FALSE(Apart(Body(bubble), drawn)) << "the case needs a bubble that starts over the sign";
    game.Frames(20);
    EXPECT_TRUE(Apart(Body(bubble), drawn));
}

TEST_F(BubbleLayoutTest, CrowdedBubblesKeepOffEachOtherAndGoHomeWhenThereIsRoom)
{
    // Four spots in a row, closer than a bubble is wide, and one above them: none may cover another.
    std::vector<FloorBubble*> bubbles;
    for (const Vec2 spot : {Vec2{-1.1f, 0}, {-0.4f, 0}, {0.3f, 0}, {1.0f, 0}, {-0.1f, 0.6f}})
        bubbles.push_back(Bubble(spot));
    game.Frames(20);
    for (size_t a = 0; a < bubbles.size(); ++a)
        for (size_t b = a + 1; b < bubbles.size(); ++b)
            EXPECT_TRUE(Apart(Body(bubbles[a]), Body(bubbles[b]))) << "bubbles " << a << " and " << b;

    // Once the others are gone, each that stayed returns to its spot.
    const Vec2 home = bubbles[1]->GetNode()->Parent()->Position();
    for (FloorBubble* bubble : bubbles)
        if (bubble != bubbles[1])
            bubble->GetNode()->SetActive(false);
    game.Frames(20);
    EXPECT_LT(Distance(bubbles[1]->GetNode()->Position(), home), 1e-3f);
}

TEST_F(BubbleLayoutTest, ABubbleFollowsItsSpotAndLeavesRoomForOneThatCame)
{
    FloorBubble* walker = Bubble({-3, 0});
    const FloorBubble* seated = Bubble({0, 0});
    game.Frames(20);
    // The walker comes to stand beside the seated one, and then a third pops up between them.
    walker->GetNode()->Parent()->SetPosition(centre + Vec2{0.8f, 0.1f});
    game.Frames(20);
    EXPECT_TRUE(Apart(Body(walker), Body(seated)));
    const FloorBubble* late = Bubble({0.4f, -0.2f});
    game.Frames(20);
    EXPECT_TRUE(Apart(Body(late), Body(seated)));
    EXPECT_TRUE(Apart(Body(late), Body(walker)));
}

TEST_F(BubbleLayoutTest, ABubbleThatGrowsOverAnotherMakesRoomBeforeTheFrameIsDrawn)
{
    // New words make the higher bubble wide enough to come over the lower one, at every moment of the layout's turn.
    FloorBubble* grows = Bubble({0, 0.3f});
    const FloorBubble* other = Bubble({1.3f, 0});
    game.Frames(20);
    for (int moment = 0; moment < 6; ++moment)
    {
        grows->Body()->SetSize({3, 1});
        ASSERT_FALSE(Apart(Body(grows), Body(other))) << "the case needs a bubble that grows over the other";
        FloorBubble::Resized(grows->GetNode());
        game.Frames();
        EXPECT_TRUE(Apart(Body(grows), Body(other))) << "moment " << moment;
        // Narrow again, so that the other goes home before it grows once more, a frame later in the turn.
        grows->Body()->SetSize({1, 1});
        FloorBubble::Resized(grows->GetNode());
        game.Frames(13 + moment);
    }
}

TEST_F(BubbleLayoutTest, AChatWithNoFreePlaceWaitsOutOfSightAndAnOrderCoversLeast)
{
    // What is kept clear fills all the reach of both bubbles.
    Node* wall = Place({0, 0}, R"(<Node component="KeepClear" size="14,12"/>)");
    const FloorBubble* chat = Bubble({0, 0}, true);
    const FloorBubble* order = Bubble({0, 0.2f});
    game.Frames(20);
    EXPECT_TRUE(chat->IsWaiting());
    EXPECT_FALSE(order->IsWaiting()) << "an order always shows";
    const auto shows = [](const FloorBubble* bubble) {
        return std::ranges::any_of(DrawList::Build(), [&](const DrawItem& item) {
            return item.graphic->GetNode()->IsUnder(bubble->Body()) && item.opacity > 0;
        });
    };
    EXPECT_FALSE(shows(chat));
    EXPECT_TRUE(shows(order));

    // Once there is room, it shows where it covers nothing.
    wall->SetActive(false);
    game.Frames(20);
    EXPECT_FALSE(chat->IsWaiting());
    EXPECT_TRUE(shows(chat));
    EXPECT_TRUE(Apart(Body(chat), Body(order)));
}
TEST_F(BubbleLayoutTest, ABubbleRatherStandsCloseByWhatIsKeptClearThanOnAFace)
{
    // Walls fill all the reach of a bubble that starts on a face, but for a slot just its size, aside, where it
    // stands within the gap that it keeps from them; every other place that the walls leave covers the face.
    const Rect face = Face(Guest({0, -1}));
    const Vec2 spot = face.Centre();
    const Rect slot{spot + Vec2{1.6f, -0.5f}, spot + Vec2{2.6f, 0.5f}};
    const Rect nearFace{face.min - Vec2{0.45f, 0.45f}, face.max + Vec2{0.45f, 0.45f}};
    constexpr float cell = 0.25f;
    for (float x = slot.min.x - 19 * cell; x < slot.max.x + 2 * cell; x += cell)
        for (float y = slot.min.y - 2 * cell; y < slot.max.y + 16 * cell; y += cell)
            if (const Rect wall{{x, y}, {x + cell, y + cell}};
                !wall.Overlaps(Rect{slot.min + Vec2{0.01f, 0.01f}, slot.max - Vec2{0.01f, 0.01f}}) &&
                !wall.Overlaps(nearFace))
                Place(wall.min - centre,
                      fmt::format(R"(<Node component="KeepClear" size="{0},{0}" pivot="0,0"/>)", cell));
    const FloorBubble* bubble = Bubble(spot - centre);
    ASSERT_FALSE(Apart(Body(bubble), face)) << "the case needs a bubble that starts on the face";
    game.Frames(20);
    EXPECT_TRUE(Apart(Body(bubble), face));
    EXPECT_LT(Distance(Body(bubble).min, slot.min), 0.02f);
}

TEST_F(BubbleLayoutTest, AnAmountOnTheFloorAndABubbleOnTheSameSpotKeepOffEachOther)
{
    // The price of what a worker carries steps off an order that stands on it.
    Node* worker = NodeTemplate::Load("Prefabs/Actors/Waiter").Instantiate(Scene::S()->World()->Find("floor"));
    worker->SetPosition(centre + Vec2{-2, -1.5f});
    Node* price = worker->Find("price");
    price->SetActive(true);
    price->Get<UICurrency>()->Set(455000.0);
    game.Frames(20);
    const Rect label = price->WorldRect();
    const FloorBubble* order = Bubble(label.Centre() - centre);
    ASSERT_FALSE(Apart(Body(order), label)) << "the case needs an order over the price";
    game.Frames(20);
    EXPECT_TRUE(Apart(Body(order), price->WorldRect())) << "the price is under the order";

    // An order keeps off the amount of a tip that waits on a table, and off the price of a dish on a counter.
    for (const auto& [source, amount] :
         {std::pair{"Prefabs/Tip/Coin", "txtPriceTip"}, {"Prefabs/Dish/OnCounter", "price"}})
    {
        Node* node = NodeTemplate::Load(source).Instantiate(Scene::S()->World()->Find("floor"));
        node->SetPosition(centre + Vec2{2, -1.5f});
        if (GoldPrb* pile = node->Get<GoldPrb>())
            pile->Set(3.2e9, {});
        game.Frames(20);
        const Node* shown = node->Find(amount);
        const auto drawn = [&] {
            const Graphic* graphic = shown->Get<Graphic>();
            return graphic ? graphic->WorldBounds() : shown->WorldRect();
        };
        const FloorBubble* over = Bubble(drawn().Centre() - centre);
        ASSERT_FALSE(Apart(Body(over), drawn())) << "the case needs an order over the amount of " << source;
        game.Frames(20);
        EXPECT_TRUE(Apart(Body(over), drawn())) << "the order is over the amount of " << source;
        node->SetActive(false);
        over->GetNode()->SetActive(false);
    }
}

TEST_F(BubbleLayoutTest, AnAmountThatPopsUpUnderABubbleNeverGrowsOverIt)
{
    // A paid amount pops up from half its size, and from lower down, into an order just above it; at every moment of
    // the layout's turn.
    const FloorBubble* order = Bubble({0, 1.3f});
    game.Frames(20);
    for (int moment = 0; moment < 6; ++moment)
    {
        Node* paid = NodeTemplate::Load("Prefabs/Dish/Paid").Instantiate(Scene::S()->World()->Find("floor"));
        paid->SetPosition(centre);
        paid->Get<Price>()->Set(212.0);
        const Node* pill = paid->Find("pill");
        for (int frame = 0; frame < 30; ++frame)
        {
            game.Frames();
            ASSERT_TRUE(Apart(Body(order), pill->WorldRect())) << "moment " << moment << ", frame " << frame;
        }
        paid->SetActive(false);
        game.Frames(13 + moment);
    }
}

TEST_F(BubbleLayoutTest, ABubbleKeepsOffAFaceWhereItIsDrawnAndBeforeItArrives)
{
    // A guest that naps with its head low, as a figure does: a bubble below its own spot comes over its chin.
    Human* napping = Guest({-2, -1});
    const Vec2 head = napping->Anim()->Figure()->BonePosition("head");
    napping->Anim()->Figure()->SetBonePosition("head", head - Vec2{0, 0.6f});
    const Rect drawn = Face(napping);
    const FloorBubble* over = Bubble(Vec2{drawn.Centre().x, drawn.min.y + 0.25f - 0.5f} - centre);
    ASSERT_FALSE(Apart(Body(over), drawn));
    game.Frames(20);
    EXPECT_TRUE(Apart(Body(over), Face(napping)));

    // Somebody walks under a bubble that stands still: it steps aside before the face comes under it, not after.
    const FloorBubble* still = Bubble({2, 1.5f});
    Human* walker = Guest({-1, 0});
    // Its brow comes up to the middle of the bubble.
    walker->GetNode()->SetPosition(walker->GetNode()->Position() + Vec2{0, centre.y + 1.5f - Face(walker).max.y});
    game.Frames(20);
    for (int frame = 0; frame < 90; ++frame)
    {
        walker->GetNode()->SetPosition(walker->GetNode()->Position() + Vec2{2.0f * Driver::frameTime, 0});
        game.Frames();
        ASSERT_TRUE(Apart(Body(still), Face(walker))) << "frame " << frame;
    }
}
} // namespace
