/*
 * Checks the life of nodes and components by the order of entries in the Journal, which Take reads
 * and empties, so an expectation covers what has happened since the one before. Probe writes its
 * hooks there and Ticker its updates, while RunFrames and RunFor move time on. Other tests compare
 * world transforms, pooled copies and listeners. Steps within a test build on one another, so
 * their order matters.
 */
#include "engine/scene/Scene.h"
#include "engine/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "Probe.h"
#include "support/EngineTest.h"

#include <functional>

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksFollowEffectiveActivity)
{
    Node* a = Build(R"(<Probe id="a"><Probe id="b"/><Probe id="c" active="false"/></Probe>)");
    EXPECT_EQ(Journal::Take(), "a:wake a:enable b:wake b:enable");
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), "a:start b:start");

    a->SetActive(false);
    // c's own flag goes on while a is off, so nothing runs yet. The second SetActive(false) on a
    // changes nothing and adds no entry.
    a->Find("c")->SetActive(true);
    a->SetActive(false);
    EXPECT_EQ(Journal::Take(), "a:disable b:disable");
    // a and b woke before and are just enabled again; c wakes now, at its first moment of being
    // active in effect.
    a->SetActive(true);
    EXPECT_EQ(Journal::Take(), "a:enable b:enable c:wake c:enable");

    const Ref<Probe> b = a->Find("b")->Get<Probe>();
    // Destroy takes effect when the next frame runs: b is still there right after the call, c even
    // gets its start, and then all three are disabled before the first is destroyed.
    a->Destroy();
    EXPECT_TRUE(b);
    RunFrames();
    EXPECT_EQ(Journal::Take(), "c:start a:disable b:disable c:disable a:destroy b:destroy c:destroy");
    EXPECT_FALSE(b);
    EXPECT_DEATH(b->Hide(), "empty reference");
}

TEST_F(SceneTest, ANodeThatHidesAsItWakesIsNotEnabledAndItsChildrenSleepOn)
{
    Build(R"(<Probe id="a" onWake="Hide"><Probe id="b"/></Probe>)");
    RunFrames();
    EXPECT_EQ(Journal::Take(), "a:wake");
}

TEST_F(SceneTest, AComponentCanRemoveItselfFromItsOwnHook)
{
    Node* node = Build(R"(<Probe id="a"/>)");
    const Ref<Probe> probe = node->Get<Probe>();
    // Removing the probe while its disable event is being raised must neither run the hook twice
    // nor leave the destroy out.
    probe->onDisable.AddListener({probe.Get(), [&] { node->Remove(probe); }});
    node->SetActive(false);
    EXPECT_EQ(Journal::Take(), "a:wake a:enable a:disable a:destroy");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(node->Get<Probe>());
}

namespace
{
/// Notes its node's id at each update, then does what the test asks of it.
struct Ticker : Component
{
    std::function<void()> then;

    Phase UpdatePhase() const override { return Phase::Update; }
    void OnUpdate() override
    {
        Journal::Note(GetNode()->id);
        if (then)
            then();
    }
};
} // namespace

TEST_F(SceneTest, UpdatesGoToWhoIsOnInTheOrderInWhichTheyCameOn)
{
    Node* row = Build(R"(<Node><Node id="a"/><Node id="b"/><Node id="c"/></Node>)");
    Ticker* a = row->Find("a")->Add<Ticker>();
    Ticker* b = row->Find("b")->Add<Ticker>();
    Ticker* c = row->Find("c")->Add<Ticker>();
    RunFrames();
    EXPECT_EQ(Journal::Take(), "a b c");

    // Back on before the next frame, it keeps its turn; off for a frame, it comes back last.
    b->SetEnabled(false);
    b->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Journal::Take(), "a b c");
    b->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Journal::Take(), "a c");
    b->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), "a c b a c b");

    // Switched off by an earlier one and back on by a later one, it misses the frame but keeps its turn.
    a->then = [&] { c->SetEnabled(false); };
    // The order is now a, c, b: c is off when its turn comes, and b switches it on after that turn
    // has passed. The frame after shows c still ahead of b.
    b->then = [&] { c->SetEnabled(true); };
    RunFrames();
    EXPECT_EQ(Journal::Take(), "a b");
    a->then = {};
    b->then = {};
    RunFrames();
    EXPECT_EQ(Journal::Take(), "a c b");

    // One whose node goes is updated until the frame ends.
    row->Find("c")->Destroy();
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), "a c b a b");
}

TEST_F(SceneTest, TheOldSceneEndsBeforeTheNewOneWakesAndOnlyOnceItIsReleased)
{
    Scene::S()->KeepAcrossScenes(Build(R"(<Probe id="kept"/>)"));
    Scene::S()->Load("ProbeOne");
    RunFrames(2);
    Journal::Take();

    const auto load = Scene::S()->LoadAsync("ProbeTwo");
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_EQ(Scene::S()->Name(), "ProbeOne");
    EXPECT_FALSE(Scene::S()->IsStarting());
    const unsigned loads = Scene::S()->Loads();
    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(Journal::Take(), "one:disable one:destroy two:wake two:enable");
    EXPECT_TRUE(load->done);
    // Until its components have had a frame, what the new scene shows is not what it will show.
    EXPECT_TRUE(Scene::S()->IsStarting());
    EXPECT_EQ(Scene::S()->Loads(), loads + 1);
    RunFrames();
    EXPECT_EQ(Journal::Take(), "two:start");
    EXPECT_FALSE(Scene::S()->IsStarting());

    // A scene that cannot be loaded leaves one error and the running scene in place, as the
    // shutdown entries of two show.
    Scene::S()->Load("../Nowhere");
    RunFrames();
    EXPECT_EQ(TakeErrors().size(), 1);
    Engine::S()->Shutdown();
    EXPECT_EQ(Journal::Take(), "two:pause kept:pause two:disable two:destroy kept:disable kept:destroy");
}

TEST_F(SceneTest, AnchorsAndTransformsAgreeWithWorldPositions)
{
    Node* panel = Build(R"(<Node pos="10,0" size="400,200" scale="-0.5,0.5">
        <Node id="corner" anchor="top-right" pos="-20,-20" size="40"/>
        <Node id="body" anchor="fill" margin="10,50,30,10"/></Node>)");
    // The panel's top-right corner is at (200, 100) in its own space; the offset gives (180, 80),
    // the scale (-90, 40), and the panel's place (-80, 40).
    EXPECT_EQ(panel->Find("corner")->Position(), (Vec2{-80, 40}));
    // The margins read left, top, right, bottom: x runs from -190 to 170 and y from -90 to 50 in
    // the panel. The negative scale swaps left and right, and the result is still ordered from low
    // to high.
    EXPECT_EQ(panel->Find("body")->WorldRect(), (Rect{{-75, -45}, {105, 25}}));
    // The walk for a node and its child together gives both as their own walks do, to the last bit.
    EXPECT_EQ(panel->PositionWith(*panel->Find("corner")),
              std::pair(panel->Position(), panel->Find("corner")->Position()));

    Node* corner = panel->Find("corner");
    corner->SetParent(panel->Find("body"), Keep::WorldPosition);
    EXPECT_EQ(corner->Position(), (Vec2{-80, 40}));
}

TEST_F(SceneTest, AKeptWorldPlaceFollowsEveryChangeAboveIt)
{
    Node* outer = Build(R"(<Node pos="10,0" size="400,200"><Node id="middle" anchor="fill" margin="10">
        <Node id="inner" anchor="top-right" pos="-20,-20" size="40"/></Node></Node>)");
    Node* middle = outer->Find("middle");
    Node* inner = outer->Find("inner");
    Node* elsewhere = Build(R"(<Node pos="-300,50" rotation="90"/>)");
    // Worked out afresh from the local places, as nothing is kept.
    const auto afresh = [](const Node* node) {
        // Each parent's transform is multiplied from the left, innermost first, which needs no
        // stored world transform.
        Transform world = node->LocalTransform();
        for (const Node* above = node->Parent(); above; above = above->Parent())
            world = above->LocalTransform() * world;
        return world;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"move", [&] { outer->SetAnchoredPosition({-5, 7}); }},
        {"turn", [&] { outer->SetRotation(30); }},
        {"scale", [&] { middle->SetScale({-2, 0.5f}); }},
        {"resize", [&] { outer->SetSize({300, 500}); }},
        {"pivot", [&] { middle->SetPivot({0, 1}); }},
        {"anchors", [&] { middle->SetAnchors({0, 0}, {0.5f, 1}); }},
        {"local", [&] { inner->SetLocalPosition({3, 4}); }},
        {"world", [&] { middle->SetPosition({60, -60}); }},
        {"parent", [&] { middle->SetParent(elsewhere); }},
    };
    for (const auto& [name, change] : changes)
    {
        // Reading the transform first gets it kept, so a change that failed to mark it stale would
        // show below.
        static_cast<void>(inner->WorldTransform());
        change();
        const Transform expected = afresh(inner);
        EXPECT_NEAR(Distance(inner->Position(), expected.origin), 0, 1e-3f) << name;
        EXPECT_NEAR(Distance(inner->WorldTransform().xAxis, expected.xAxis), 0, 1e-5f) << name;
        EXPECT_NEAR(Distance(inner->WorldTransform().yAxis, expected.yAxis), 0, 1e-5f) << name;
    }
}

TEST_F(SceneTest, PooledCopiesWakeOnceAndOldHandlesGoStale)
{
    const Prefab<Probe> prefab = NodeTemplate::Parse(R"(<Probe id="p" pos="1,2"/>)");
    Probe* first = ObjectPool::Spawn(prefab);
    PooledRef<Probe> handle = first;
    first->SetPosition({5, 5});
    // Despawns again from within the despawn; the node must go back to the pool once, or two later
    // spawns would both receive it.
    first->onDisable.AddListener({first, [=] { ObjectPool::Despawn(first->GetNode()); }});
    ObjectPool::Despawn(first->GetNode());

    EXPECT_EQ(ObjectPool::Spawn(prefab), first);
    // Reuse puts the position back to the template's, from (5, 5) to (1, 2), and does not wake the
    // copy again.
    EXPECT_EQ(first->Position(), (Vec2{1, 2}));
    // handle belongs to the first spawn, so it must not touch the same object in its second: the
    // journal ends with enable.
    handle.Despawn();
    EXPECT_EQ(Journal::Take(), "p:wake p:enable p:disable p:enable");
    EXPECT_NE(ObjectPool::Spawn(prefab), first);

    ObjectPool::Despawn(first->GetNode(), 1);
    // A node that no pool handed out is not counted, so the count stays at the two spawned copies;
    // the delayed despawn then takes it to one.
    ObjectPool::Despawn(Build("<Node/>"));
    EXPECT_EQ(ObjectPool::SpawnedCount(), 2);
    RunFor(1.1f);
    EXPECT_EQ(ObjectPool::SpawnedCount(), 1);
}

TEST_F(SceneTest, AChannelCallsWhoReadsItsValueBeforeWhoDoesNotEachNewestFirst)
{
    Probe* a = Build(R"(<Probe id="a"/>)")->Get<Probe>();
    Probe* b = Build(R"(<Probe id="b"/>)")->Get<Probe>();
    Journal::Take();
    GameEvent<const std::string&> channel;
    channel.AddListener({a, [] { Journal::Note("plain1"); }});
    channel.AddListener({a, &Probe::Say});
    channel.AddListener({b, [] { Journal::Note("plain2"); }});
    channel.AddListener({b, &Probe::Say});
    // The order of adding is plain1, a, plain2, b. The two that take the value come first, b
    // before a, then plain2 before plain1.
    channel.Raise("1");
    EXPECT_EQ(Journal::Take(), "b:1 a:1 plain2 plain1");
}

TEST_F(SceneTest, ListenersMayLeaveJoinAndDieWhileTheyAreCalled)
{
    Probe* a = Build(R"(<Probe id="a"/>)")->Get<Probe>();
    Probe* b = Build(R"(<Probe id="b"/>)")->Get<Probe>();
    Journal::Take();

    GameEvent<const std::string&> channel;
    channel.AddListener({a, &Probe::Say});
    channel.AddListener({a, &Probe::Say});
    channel.AddListener({b, &Probe::Say});
    channel.Raise("1");
    EXPECT_EQ(Journal::Take(), "b:1 a:1");

    // Being the newest, this runs first. The listener of a that it removes still hears 2, but b's,
    // whose component is gone, does not.
    channel.AddListener({a, [&](const std::string&) {
                             channel.RemoveListener({a, &Probe::Say});
                             b->GetNode()->Remove(b);
                         }});
    channel.Raise("2");
    channel.Raise("3");
    EXPECT_EQ(Journal::Take(), "b:disable b:destroy a:2");
}
