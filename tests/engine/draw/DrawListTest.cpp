/*
 * Checks the list of graphics to draw: what is in it, in which order, and how clips bear on it.
 * The tests build a node tree from markup, change it, and mostly compare the ids that Drawn joins
 * from a newly built list. The last two leave the list alone and run frames instead, because the
 * camera and what follows it are read after time has passed.
 */
#include "engine/draw/DrawList.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Groups.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopIn.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

class DrawListTest : public EngineTest
{
protected:
    // Ids come from back to front, so the last one named is drawn over the others.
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
    // The screen as a whole sorts above the people at 6 and below 301. Inside it an order of 5
    // moves nothing, so "inline" stays between its siblings, while 302 takes "lifted" out, past
    // "shown". Of two people at 6 the higher one comes first: "far" at y 1, then "near" at -1. The
    // hat goes with its parent's group, although its own height is 4. "off" is inactive and "away"
    // lies outside the view, so neither is listed.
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

/// The floor is sorted from the order of the frame before, so people who change places, a few or all, must come out
/// as a fresh sort puts them.
TEST_F(DrawListTest, PeopleWhoChangePlacesAreSortedAnew)
{
    std::string markup = "<Node>";
    // Twelve people a tenth apart, from a at 0 to l at 1.1. Their orders are equal, so height
    // alone decides and l comes first.
    for (char id = 'a'; id <= 'l'; ++id)
        markup += fmt::format(R"(<Image id="{}" size="0.1" pos="0,{}" component="SortingGroup" order="6"/>)", id,
                              (id - 'a') / 10.0);
    Node* root = Build(markup + "</Node>");
    EXPECT_EQ(Drawn(), "l k j i h g f e d c b a");

    // 0.35 lies between d at 0.3 and e at 0.4, so c passes just one neighbour.
    root->Find("c")->SetPosition({0, 0.35f});
    EXPECT_EQ(Drawn(), "l k j i h g f e c d b a");

    for (char id = 'a'; id <= 'l'; ++id)
        root->Find(std::string(1, id))->SetPosition({0, -(id - 'a') / 10.0f});
    EXPECT_EQ(Drawn(), "a b c d e f g h i j k l");

    // One who leaves, and one who comes back elsewhere.
    root->Find("c")->SetActive(false);
    EXPECT_EQ(Drawn(), "a b d e f g h i j k l");
    // Moved while inactive: c must come back between h at -0.7 and i at -0.8, not where it left.
    root->Find("c")->SetPosition({0, -0.75f});
    root->Find("c")->SetActive(true);
    EXPECT_EQ(Drawn(), "a b d e f g h c i j k l");
    // One who comes as another leaves, so that as many are drawn.
    root->Find("c")->SetActive(false);
    root->Find("a")->SetActive(false);
    EXPECT_EQ(Drawn(), "b d e f g h i j k l");
    // Ten are drawn before and after this swap, so an equal count does not prove that the same
    // people are there.
    root->Find("c")->SetActive(true);
    root->Find("l")->SetActive(false);
    EXPECT_EQ(Drawn(), "b d e f g h c i j k");
}

/// The walk asks only the components whose class tells it anything, however they came on the node.
TEST_F(DrawListTest, OnlyTheComponentsThatDescribeAreAskedInTheirOrder)
{
    Node* root = Build(R"(<Node><Image id="a" size="0.1" component="PopIn SortingGroup Button" order="6"/></Node>)");
    Node* node = root->Find("a");
    const auto names = [&] {
        std::string all;
        for (const Component* component : node->Describers())
            all += (all.empty() ? "" : " ") + ComponentRegistry::NameOf(typeid(*component));
        return all;
    };
    const std::string image = ComponentRegistry::NameOf(typeid(Image));
    const std::string sorting = ComponentRegistry::NameOf(typeid(SortingGroup));
    // PopIn and Button are on the node too, but have no part in the walk.
    EXPECT_EQ(names(), image + " " + sorting);

    // Added by code, a text describes by what it has from every graphic; a press does not.
    node->Add<Button>();
    node->Add<Text>();
    EXPECT_EQ(names(), image + " " + sorting + " " + ComponentRegistry::NameOf(typeid(Text)));
    // Removal must reach the describers as well. The node then stays in the list through its text
    // alone.
    node->Remove(node->Get<SortingGroup>());
    node->Remove(node->Get<Image>());
    EXPECT_EQ(names(), ComponentRegistry::NameOf(typeid(Text)));
    EXPECT_EQ(Drawn(), "a");
}

TEST_F(DrawListTest, AClipHidesWhatIsOutsideUnlessItIsLifted)
{
    // The clip reaches 100 units to each side. "half" spans 50 to 150 and is cut, "out" begins at
    // 250 and is dropped, and "lifted" stands at the same place but escapes by its order.
    Build(R"(<Canvas mode="Screen"><Clip size="200">
      <Image id="half" size="100" pos="100,0"/>
      <Image id="out" size="100" pos="300,0"/>
      <Image id="lifted" size="100" pos="300,0" component="Canvas" order="302"/>
    </Clip></Canvas>)");
    EXPECT_EQ(Drawn(), "half lifted");
    EXPECT_TRUE(DrawList::Build()[0].Contains({0.9f, 0}));
    // The image itself runs on to 1.5 here, so it is the clip that refuses this point.
    EXPECT_FALSE(DrawList::Build()[0].Contains({1.1f, 0}));
}

TEST_F(DrawListTest, TheScreenFollowsTheCameraWithoutBeingDrawn)
{
    Node* root = Build(R"(<Node><Camera id="camera" viewSize="4.8"/>
      <Canvas mode="Screen"><Node id="corner" anchor="top-right"/></Canvas></Node>)");
    root->Find("camera")->SetPosition({0, 3});
    RunFrames();
    const Vec2 corner = root->Find("corner")->Position();
    // Half the view is 4.8 high and 2.7 wide; with the camera at y 3 the top right corner is at 3
    // + 4.8 = 7.8.
    EXPECT_LT(Distance(corner, {2.7f, 7.8f}), 0.001f);
    EXPECT_LT(Distance(Camera::WorldToScreen(corner), referenceScreen), 0.1f);
    // The view's lower edge is at 3 - 4.8 = -1.8, just above this point.
    EXPECT_FALSE(Camera::Sees({0, -2}));
}

TEST_F(DrawListTest, TheCameraBlendsToATargetAndBackAndAShakeDiesDown)
{
    Node* root =
        Build(R"(<Node><Camera id="camera" component="CameraFollow CameraShake"/><Node id="it" pos="0,4"/></Node>)");
    Node* camera = root->Find("camera");
    camera->Get<CameraFollow>()->AddTarget(root->Find("it"), {1, 1}, 1);
    RunFor(0.5f);
    // Half of a one-second blend towards y 4.
    EXPECT_NEAR(camera->Position().y, 2, 0.1f);

    camera->Get<CameraFollow>()->RemoveTarget(root->Find("it"), 1);
    camera->Get<CameraShake>()->Shake("Large");
    RunFrames();
    EXPECT_NE(Camera::Main()->shakeOffset, Vec2{});
    RunFor(1);
    // The comparison is exact, so a blend that merely came close to its end would fail.
    EXPECT_EQ(Camera::MainView().Centre(), Vec2{});
}
