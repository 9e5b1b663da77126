#include "engine/draw/DrawList.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "support/EngineTest.h"

class DrawListTest : public EngineTest
{
protected:
    static std::string Drawn()
    {
        std::string ids;
        for (const DrawItem& item : DrawList::Build())
            ids += (ids.empty() ? "" : " ") + item.graphic->GetNode()->id;
        return ids;
    }
};

TEST_F(DrawListTest, FloorAndScreensShareOneOrder)
{
    Build(R"(<Node>
      <Canvas mode="Screen">
        <Image id="lifted" size="9" component="Canvas" order="302"/>
        <Image id="blocker" anchor="fill"/>
        <Image id="inline" size="9" component="Canvas" order="5"/>
        <Image id="hud" size="9"/>
      </Canvas>
      <Image id="shown" size="1" component="SortingGroup" order="301"/>
      <Image id="near" size="1" pos="0,-1" component="SortingGroup" order="6"><Image id="hat" size="1" pos="0,5"/></Image>
      <Image id="far" size="1" pos="0,1" component="SortingGroup" order="6"/>
      <Image id="floor" size="9"/>
      <Image id="ground" size="9" component="SortingGroup" order="-1"/>
      <Image id="off" size="1" active="false"/>
      <Image id="away" size="1" pos="7,0"/>
    </Node>)");
    EXPECT_EQ(Drawn(), "ground floor far near hat blocker inline hud shown lifted");
}

TEST_F(DrawListTest, AClipHidesWhatIsOutsideUnlessItIsLifted)
{
    Build(R"(<Canvas mode="Screen"><Clip size="200">
      <Image id="half" size="100" pos="100,0"/>
      <Image id="out" size="100" pos="300,0"/>
      <Image id="lifted" size="100" pos="300,0" component="Canvas" order="302"/>
    </Clip></Canvas>)");
    EXPECT_EQ(Drawn(), "half lifted");
    EXPECT_TRUE(DrawList::Build()[0].Contains({0.9f, 0}));
    EXPECT_FALSE(DrawList::Build()[0].Contains({1.1f, 0}));
}

TEST_F(DrawListTest, TheScreenFollowsTheCameraWithoutBeingDrawn)
{
    Node* root = Build(R"(<Node><Camera id="camera" viewSize="4.8"/>
      <Canvas mode="Screen"><Node id="corner" anchor="top-right"/></Canvas></Node>)");
    root->Find("camera")->SetPosition({0, 3});
    RunFrames();
    const Vec2 corner = root->Find("corner")->Position();
    EXPECT_LT(Distance(corner, {2.7f, 7.8f}), 0.001f);
    EXPECT_LT(Distance(Camera::WorldToScreen(corner), referenceScreen), 0.1f);
    EXPECT_FALSE(Camera::Sees({0, -2}));
}

TEST_F(DrawListTest, TheCameraBlendsToATargetAndBackAndAShakeDiesDown)
{
    Node* root =
        Build(R"(<Node><Camera id="camera" component="CameraFollow CameraShake"/><Node id="it" pos="0,4"/></Node>)");
    Node* camera = root->Find("camera");
    camera->Get<CameraFollow>()->AddTarget(root->Find("it"), {1, 1}, 1);
    RunFor(0.5f);
    EXPECT_NEAR(camera->Position().y, 2, 0.1f);

    camera->Get<CameraFollow>()->RemoveTarget(root->Find("it"), 1);
    camera->Get<CameraShake>()->Shake("Large");
    RunFrames();
    EXPECT_NE(Camera::Main()->shakeOffset, Vec2{});
    RunFor(1);
    EXPECT_EQ(Camera::MainView().Centre(), Vec2{});
}
