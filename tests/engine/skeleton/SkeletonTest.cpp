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
    return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

class SkeletonTest : public EngineTest
{
protected:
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
    EXPECT_THAT(heard, ElementsAre("Lift-start", "Lift-half", "Lift-top", "Lift", "Lift-start", "Lift-half", "Lift-top",
                                   "Lift", "Lift-start"));
    heard.clear();
    crane->Play("Rest");
    RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("Rest"));
    EXPECT_FALSE(crane->IsPlaying());
}

TEST_F(SkeletonTest, AClipReplacedByAListenerNeverCompletes)
{
    Skeleton* crane = Make(R"(rig="Test/Crane" clip="Lift" timeScale="100")");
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
    EXPECT_THAT(heard, ElementsAre("Rest"));
}

TEST_F(SkeletonTest, AnExtendedRigKeepsWhatItDoesNotAmend)
{
    Skeleton* tall = Make(R"(rig="Test/TallCrane" pos="10,0" scale="-1,1" clip="Lift" loop="false")");
    Skeleton* plain = Make(R"(rig="Test/Crane" clip="Lift" loop="false")");
    Node* rider = Build(R"(<BoneFollower bone="hook"/>)", plain->GetNode());
    EXPECT_THAT(tall->BonePosition("hook"), IsAt(7, 3));
    RunFor(1.1f);
    EXPECT_THAT(tall->BonePosition("hook"), IsAt(10, 6));
    EXPECT_THAT(rider->Position(), IsAt(0, 3));
    EXPECT_EQ(tall->ShownSprite("hook").Name(), "Eyes_Shut");

    tall->SetBonePosition("arm", {4, 4});
    EXPECT_THAT(tall->BonePosition("hook"), IsAt(4, 7));
}

TEST_F(SkeletonTest, SkinsComposeAndLeaveNothingBehind)
{
    Skeleton* crane = Make(R"(rig="Test/Crane")");
    crane->SetSkins({"Empty", "Missing", "Loaded"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_FALSE(crane->ShownSprite("hook"));
    EXPECT_TRUE(crane->ShownSprite("load"));
    crane->SetSkin("Empty");
    EXPECT_FALSE(crane->ShownSprite("load"));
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
        EXPECT_THAT([&] { ReadRig("Broken", source); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("rig:2"), HasSubstr(message))));
    }
}

TEST_F(SkeletonTest, EveryRigLoads)
{
    EXPECT_THAT(Rig::LoadAll(), IsSupersetOf({"Person", "Customer/3"}));
}

TEST_F(SkeletonTest, ANodeClipFollowsItsNodeAndLeavesItAsItWas)
{
    Node* label = Build(R"(<NodeAnimator pos="1,1" scale="2" clip="RiseAndFade" loop="false"/>)");
    RunFor(0.5f);
    label->anchoredPosition.x = 5;
    RunFor(0.6f);
    EXPECT_THAT(label->Position(), IsAt(5, 2.1));
    EXPECT_EQ(label->Get<Opacity>()->alpha, 0);

    label->SetActive(false);
    EXPECT_THAT(label->Position(), IsAt(5, 1));
    EXPECT_THAT(label->scale, IsAt(2, 2));
    label->SetActive(true);
    EXPECT_TRUE(label->Get<NodeAnimator>()->IsPlaying());
    EXPECT_EQ(label->Get<Opacity>()->alpha, 1);
}
