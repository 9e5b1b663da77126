/*
 * Checks how skeletons play clips, place bones, draw pieces, wear skins and load rigs, and how a
 * NodeAnimator moves a plain node. Make() builds a skeleton and writes its completed clips and
 * fired events into one shared list, so their relative order can be tested. Many tests compare two
 * figures that should end up alike by different routes, such as asking for one bone first or
 * posing the whole figure first.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/draw/Groups.h"
#include "engine/markup/Xml.h"
#include "engine/skeleton/NodeAnimator.h"
#include "engine/skeleton/RigReader.h"
#include "engine/time/GameTime.h"
#include "platform/Errors.h"
#include "support/EngineTest.h"

using namespace testing;

namespace
{
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.x << ',' << arg.y;
    // The cast lets a test pass whole numbers or doubles; the tolerance of 0.01 absorbs rounding.
    return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

class SkeletonTest : public EngineTest
{
protected:
    // A completed clip is noted as its name alone and an event as "clip-event", so "Lift" and
    // "Lift-start" can share the list. These listeners are added before any that a test adds.
    Skeleton* Make(std::string_view attributes)
    {
        auto* skeleton = Build(fmt::format("<Skeleton {}/>", attributes))->Get<Skeleton>();
        skeleton->Completed.AddListener({skeleton, [this](const std::string& clip) { heard.push_back(clip); }});
        skeleton->EventFired.AddListener({skeleton, [this](const std::string& clip, const std::string& event) {
                                              heard.push_back(clip + '-' + event);
                                          }});
        return skeleton;
    }

    std::vector<std::string> heard;
};
} // namespace

TEST_F(SkeletonTest, EventsFireOncePerRoundEvenWhenAFrameSkipsARound)
{
    Skeleton* crane = Make(R"(rig="Test/Crane" clip="Lift" timeScale="130")");
    RunFrames();
    // At 130 times the speed the run covers two whole rounds and the start of a third. Each
    // finished round must give its three events and then its completion, with none merged or lost.
    EXPECT_THAT(heard, ElementsAre("Lift-start", "Lift-half", "Lift-top", "Lift", "Lift-start", "Lift-half", "Lift-top",
                                   "Lift", "Lift-start"));
    heard.clear();
    crane->Play("Rest");
    RunFrames(5);
    // Rest, played without asking for a loop, completes once and then stops, however many frames
    // follow.
    EXPECT_THAT(heard, ElementsAre("Rest"));
    EXPECT_FALSE(crane->IsPlaying());
}

TEST_F(SkeletonTest, AClipReplacedByAListenerNeverCompletes)
{
    Skeleton* crane = Make(R"(rig="Test/Crane" clip="Lift" timeScale="100")");
    // The switch to Rest happens inside the first event of Lift. The rest of that round, "half",
    // "top" and the completion, is dropped even though the same frame would have covered it.
    crane->EventFired.AddListener({crane, [=](const std::string&, const std::string&) { crane->Play("Rest"); }});
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("Lift-start", "Rest"));
}

TEST_F(SkeletonTest, OnlyRealTimeClipsGoOnWhileTheGameStandsStill)
{
    GameTime::SetScale(0);
    Make(R"(rig="Test/Crane" clip="Lift")");
    Make(R"(rig="Test/Crane" clip="Lift" realTime="true" timeScale="0")");
    Make(R"(rig="Test/Crane" clip="Rest" realTime="true" loop="false")");
    RunFor(2);
    // The first crane follows the halted game time and the second has a speed of 0 of its own.
    // Neither gives so much as "Lift-start", so an event at the very start also waits for time to
    // pass.
    EXPECT_THAT(heard, ElementsAre("Rest"));
}

TEST_F(SkeletonTest, AnExtendedRigKeepsWhatItDoesNotAmend)
{
    Skeleton* tall = Make(R"(rig="Test/TallCrane" pos="10,0" scale="-1,1" clip="Lift" loop="false")");
    Skeleton* plain = Make(R"(rig="Test/Crane" clip="Lift" loop="false")");
    Node* rider = Build(R"(<BoneFollower bone="hook"/>)", plain->GetNode());
    EXPECT_THAT(tall->BonePosition("hook"), IsAt(7, 3));
    // Slightly longer than the clip, which does not loop and therefore holds its last pose.
    RunFor(1.1f);
    // The taller rig, mirrored at x = 10, ends with its hook at height 6 and the plain one at 3,
    // though both play a clip called Lift. The rider has no position of its own to check: it
    // stands where the plain crane's hook is.
    EXPECT_THAT(tall->BonePosition("hook"), IsAt(10, 6));
    EXPECT_THAT(rider->Position(), IsAt(0, 3));
    EXPECT_EQ(tall->ShownSprite("hook").Name(), "Eyes_Shut");

    // The hook hangs on the arm, so pinning the arm carries the hook along.
    tall->SetBonePosition("arm", {4, 4});
    EXPECT_THAT(tall->BonePosition("hook"), IsAt(4, 7));
    // A clip that moves nothing leaves each bone where its own rig rests it, the pin aside.
    tall->Play("Rest");
    EXPECT_THAT(tall->BonePosition("hook"), IsAt(2, 4));
    EXPECT_EQ(tall->ShownSprite("hook").Name(), "Eyes");
}

TEST_F(SkeletonTest, OneBoneLooksWhereTheWholePoseHasIt)
{
    // The same figure twice: one is asked for its bones before anything else, the other is posed whole first.
    struct Case
    {
        const char* rig;
        const char* clip;
        std::vector<std::string> bones;
        std::optional<std::pair<const char*, Vec2>> pin;
    };
    const Case cases[] = {
        {"Person", "Move_F", {"mouth", "root", "hat", "propR", "legL"}, {}},
        {"Person", "Sleep", {"bubble", "head", "figure"}, {}},
        {"Person", "Skill_Loop", {"face", "hatTrim", "shoeR"}, {}},
        {"Person", "Idle", {"hatTrim", "handR", "mouth"}, {{"head", {30, 180}}}},
        {"Skill/Noodle", "Idle", {"coin", "line", "Target"}, {{"Target", {-40, 25}}}},
    };
    // Compares exactly, without a tolerance, so both routes must arrive at identical numbers and
    // not merely close ones.
    const auto same = [](const Transform& a, const Transform& b) {
        return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
    };
    for (const auto& [rig, clip, bones, pin] : cases)
    {
        // The figure is moved, mirrored, scaled and turned, so that a route that skips part of the
        // node's own transform shows up.
        const std::string markup =
            fmt::format(R"(rig="{}" clip="{}" pos="12,-7" scale="-0.8,0.8" rotation="9")", rig, clip);
        Skeleton* alone = Make(markup);
        Skeleton* whole = Make(markup);
        // The waits add up: the figures are compared at 0, 0.13, 0.53 and 1.3 seconds.
        for (const float seconds : {0.0f, 0.13f, 0.4f, 0.77f})
        {
            RunFor(seconds);
            if (pin)
                for (Skeleton* figure : {alone, whole})
                    figure->SetBonePosition(pin->first, pin->second);
            // Poses this figure completely before any single bone is asked for. The other one must
            // not be posed before the loop below, or both would take the same route.
            whole->Pieces();
            for (const std::string& bone : bones)
                EXPECT_TRUE(same(alone->BoneTransform(bone), whole->BoneTransform(bone)))
                    << rig << ' ' << clip << ' ' << seconds << "s " << bone;
            // Posed whole after some of its bones, in the same frame, it is as if they had never been asked for.
            ASSERT_EQ(alone->Pieces().size(), whole->Pieces().size());
            for (size_t i = 0; i < whole->Pieces().size(); ++i)
                EXPECT_TRUE(same(alone->Pieces()[i].place, whole->Pieces()[i].place))
                    << rig << ' ' << clip << ' ' << seconds << "s piece " << i;
        }
    }
}

TEST_F(SkeletonTest, PiecesFollowEveryChangeOfDepth)
{
    // The pose keeps the order of the bones while none changes its depth; one placed on its own before the pose, in
    // the same frame, must not hide that it moved.
    const auto order = [](const Skeleton* figure) {
        std::vector<std::string> names;
        for (const Skeleton::Piece& piece : figure->Pieces())
            names.push_back(figure->GetRig()->bones[piece.bone].name);
        return names;
    };
    Skeleton* crane = Make(R"(rig="Test/Crane" skin="Loaded" clip="Duck")");
    // The first round of the clip reads the pieces directly; the second asks for a single bone in
    // the same frame first. Each pass takes 0.1 + 0.5 + 0.4 = 1 second, so both look at the same
    // moments of the clip.
    for (const bool boneFirst : {false, true})
    {
        RunFor(0.1f);
        if (boneFirst)
            crane->BonePosition("load");
        EXPECT_THAT(order(crane), ElementsAre("hook", "load")) << boneFirst;
        RunFor(0.5f);
        if (boneFirst)
            crane->BonePosition("load");
        EXPECT_THAT(order(crane), ElementsAre("load", "hook")) << boneFirst;
        RunFor(0.4f);
    }
    // Goes on into the part of the clip where the order is swapped. Otherwise an order left over
    // from the old rig would look the same as the rest order checked at the end.
    RunFor(0.6f);
    ASSERT_THAT(order(crane), ElementsAre("load", "hook"));
    // A new rig starts with every bone at rest.
    crane->SetRig(crane->GetRig());
    // The skin is put on again after the rig is set, since without it "load" would have no picture
    // and so no piece.
    crane->SetSkin("Loaded");
    EXPECT_THAT(order(crane), ElementsAre("hook", "load"));
}

TEST_F(SkeletonTest, BonesThatStandStillFollowEveryChangeOfClipAndPin)
{
    // A bone that the clip leaves alone is placed once while the clip plays; whatever else moves it must show.
    Skeleton* crane = Make(R"(rig="Test/Crane" clip="Rest")");
    Skeleton* fresh = Make(R"(rig="Test/Crane" clip="Rest")");
    // Takes the place of the first piece; at() throws if the figure has no pieces, where an index
    // would read past the end.
    const auto hook = [](const Skeleton* figure) { return figure->Pieces().at(0).place; };
    const Transform rest = hook(crane);
    crane->Play("Lift");
    RunFor(0.5f);
    // Placed on its own, under a clip that the pose has yet to see.
    EXPECT_FALSE(crane->BoneTransform("hook") == fresh->BoneTransform("hook"));
    crane->Play("Rest");
    EXPECT_TRUE(hook(crane) == hook(fresh));
    for (Skeleton* figure : {crane, fresh})
        figure->SetBonePosition("arm", {3, 4});
    EXPECT_FALSE(hook(crane) == rest);
    EXPECT_TRUE(hook(crane) == hook(fresh));
    // One that a clip holds steady away from its rest stands where another clip that moves it there ends.
    fresh->Play("Lift");
    // Longer than Lift, so that fresh stands still in its final pose while crane is compared with
    // it.
    RunFor(1.5f);
    crane->Play("Hold");
    // The wait sits in the loop's step, so the first comparison comes straight after Play, before
    // any time has passed, and the second 0.3 seconds into the clip.
    for (int frame = 0; frame < 2; ++frame, RunFor(0.3f))
    {
        EXPECT_TRUE(hook(crane) == hook(fresh)) << frame;
        EXPECT_EQ(crane->Pieces().at(0).sprite, fresh->Pieces().at(0).sprite) << frame;
    }
}

TEST_F(SkeletonTest, SkinsComposeAndLeaveNothingBehind)
{
    Skeleton* crane = Make(R"(rig="Test/Crane")");
    // An unknown skin is reported and skipped, and those after it still apply: "Empty" takes the
    // hook's picture away and "Loaded" gives "load" one. SetSkin then replaces the whole list, so
    // nothing of "Loaded" remains.
    crane->SetSkins({"Empty", "Missing", "Loaded"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_FALSE(crane->ShownSprite("hook"));
    EXPECT_TRUE(crane->ShownSprite("load"));
    crane->SetSkin("Empty");
    EXPECT_FALSE(crane->ShownSprite("load"));
}

TEST_F(SkeletonTest, APictureGivenByTheGameOrByAClipComesAndGoesWithIt)
{
    // The pose leaves out the bones that show nothing; whatever gives one a picture must bring it back.
    const auto shows = [](const Skeleton* figure, std::string_view bone) {
        return std::ranges::count(figure->Pieces(), figure->GetRig()->BoneIndex(bone), &Skeleton::Piece::bone) > 0;
    };
    const Sprite hand = Sprite::Find("Person/Hand");
    Skeleton* late = Make(R"(rig="Person" clip="Idle_F")");
    Skeleton* early = Make(R"(rig="Person" clip="Idle_F")");
    // One figure gets the picture before its first pose, the other after it has been running for a
    // while. Both must then give the same pieces in the same order.
    early->SetSprite("propR", hand);
    RunFor(0.3f);
    EXPECT_FALSE(shows(late, "propR"));
    late->SetSprite("propR", hand);
    ASSERT_EQ(late->Pieces().size(), early->Pieces().size());
    for (size_t i = 0; i < early->Pieces().size(); ++i)
    {
        const Skeleton::Piece& a = late->Pieces()[i];
        const Skeleton::Piece& b = early->Pieces()[i];
        EXPECT_TRUE(a.bone == b.bone && a.place == b.place && a.sprite == b.sprite) << "piece " << i;
    }

    late->Play("Sleep", true);
    RunFor(0.3f);
    EXPECT_TRUE(shows(late, "bubble"));
    // The bubble belongs to the Sleep clip and must vanish as soon as the clip changes, without a
    // frame in between.
    late->Play("Idle_F", true);
    EXPECT_FALSE(shows(late, "bubble"));
    // An empty sprite takes the given picture back. The head is checked as well, to show that only
    // this bone went and not the whole figure.
    late->SetSprite("propR", {});
    EXPECT_FALSE(shows(late, "propR"));
    EXPECT_TRUE(shows(late, "head"));
}

TEST_F(SkeletonTest, MistakesInARigNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Clip name="A" leg.rot="1"/>)", "no bone 'leg'"},
        {R"(<Clip name="A" arm.turn="1"/>)", "no channel"},
        {R"(<Clip name="A" x="0.5:1 0.2:0"/>)", "back in time"},
        {R"(<Clip name="A" length="0"/>)", "above 0"},
        {R"(<Skin name="A" hook="Nothing"/>)", "no sprite"},
        {R"(<Bone name="arm" parent="hook"/>)", "after its parent"},
    };
    for (const auto& [line, message] : cases)
    {
        const XmlElement source = ParseXml(fmt::format("<Skeleton extends='Test/Crane'>\n{}</Skeleton>", line), "rig");
        // The call is wrapped in a lambda because ThrowsMessage has to make it itself to catch the
        // exception.
        EXPECT_THAT([&] { ReadRig("Broken", source); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("rig:2"), HasSubstr(message))));
    }
}

TEST_F(SkeletonTest, EveryRigLoads)
{
    // A superset match, so rigs can be added without changing the expectation.
    EXPECT_THAT(Rig::LoadAll(), IsSupersetOf({"Person", "Customer/3"}));
}

TEST_F(SkeletonTest, ANodeClipFollowsItsNodeAndLeavesItAsItWas)
{
    Node* label = Build(R"(<NodeAnimator pos="1,1" scale="2" clip="RiseAndFade" loop="false"/>)");
    RunFor(0.5f);
    // The node is moved sideways halfway through the clip. The clip adds to the node's own
    // position, so the new x stays while the rise continues.
    label->SetAnchoredPosition(label->AnchoredPosition().WithX(5));
    RunFor(0.6f);
    EXPECT_THAT(label->Position(), IsAt(5, 2.1));
    EXPECT_EQ(label->Get<Opacity>()->alpha, 0);

    label->SetActive(false);
    // Switching the node off takes the clip's share away: y returns from 2.1 to 1, while the x of
    // 5 set by the game stays. Switching it on starts the clip again, so the opacity is back at 1.
    EXPECT_THAT(label->Position(), IsAt(5, 1));
    EXPECT_THAT(label->Scale(), IsAt(2, 2));
    label->SetActive(true);
    EXPECT_TRUE(label->Get<NodeAnimator>()->IsPlaying());
    EXPECT_EQ(label->Get<Opacity>()->alpha, 1);
}
