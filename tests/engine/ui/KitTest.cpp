/*
 * Tries out interface parts with a simulated finger: a popup over a page, a progress bar and a
 * joystick. KitSample is the component that the sample layouts talk to; it records purchases and
 * hides its content when closed.
 */
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ProgressBar.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

/// Stands in for a screen's class.
class KitSample : public Component
{
public:
    std::vector<int> bought;
    Ref<Node> content;

    // Ties the content node and the two actions to the layout, so the buttons tapped below end up
    // in Back() and Buy().
    void Bind(Binder& binder) override
    {
        BIND(content);
        BIND_ACTION(Back);
        BIND_ACTION(Buy);
    }

    void Back() { content->SetActive(false); }
    void Buy(int index) { bought.push_back(index); }
};
REGISTER_COMPONENT(KitSample);

namespace
{
using KitTest = EngineTest;

TEST_F(KitTest, APopupCoversThePageUntilItIsClosed)
{
    Node* screen = Build(R"(<Canvas mode="Screen"/>)");
    Node* page = NodeTemplate::Load("Test/KitPage").Instantiate(screen);
    Node* popup = NodeTemplate::Load("Test/KitPopup").Instantiate(screen);
    const auto tap = [](const Node* view, const char* id) { Finger::Tap(Finger::Over(view->Find(id))); };
    RunFor(0.5f);

    tap(popup, "buy1");
    tap(popup, "buy7");
    // The first tap on buy7 buys nothing. Dragging from buy4 to buy0 brings it within reach and
    // must not buy anything itself, so the list holds 1 and a single 7.
    Finger::Drag(Finger::Over(popup->Find("buy4")), Finger::Over(popup->Find("buy0")));
    tap(popup, "buy7");
    EXPECT_THAT(popup->Get<KitSample>()->bought, testing::ElementsAre(1, 7));

    // The popup lies over this button, so the page stays open until the popup is closed.
    tap(page, "btnClose");
    EXPECT_TRUE(page->Find("content")->IsActive());
    tap(popup, "btnClose");
    tap(page, "btnClose");
    EXPECT_FALSE(page->Find("content")->IsActive());
}

TEST_F(KitTest, ABarRunsToItsValueWhileTheGameIsPaused)
{
    auto* progress = Build(R"(<Bar component="ProgressBar" speed="1"/>)")->Get<ProgressBar>();
    GameTime::SetScale(0);
    // The bar fills at 1 per second in real time and stops at 1, although the value asked for is
    // 1.5.
    progress->SetValue(1.5f);
    RunFor(0.5f);
    EXPECT_NEAR(progress->bar->fillAmount, 0.5f, 0.02f);
    RunFor(1);
    EXPECT_EQ(progress->bar->fillAmount, 1);
}

TEST_F(KitTest, AJoystickLeansTowardsTheFingerUntilItLifts)
{
    auto* stick = Build(R"(
        <Canvas mode="Screen">
          <Joystick size="600"><Image id="background" sprite="Ui/Disc" size="200"><Node id="handle"/></Image></Joystick>
        </Canvas>)")
                      ->GetInChildren<Joystick>();
    // The finger lands 50 to the right of the centre at (540, 960). The disc's radius is 100, so
    // the lean is 0.5; pulled 840 upwards, the handle stops at 100.
    Finger::Down({590, 960});
    EXPECT_NEAR(stick->Direction().x, 0.5f, 0.01f);
    Finger::MoveTo({540, 1800});
    EXPECT_NEAR(stick->handle->AnchoredPosition().y, 100, 0.1f);
    Finger::Up();
    EXPECT_EQ(stick->Direction(), Vec2{});
}
} // namespace
