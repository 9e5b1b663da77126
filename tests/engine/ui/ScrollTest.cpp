/*
 * Drives scroll views, a carousel and a recycling list with a simulated finger and reads back
 * where they end up. BuildPage lays 2000 of content in a view 1000 high, so a drag of 100 moves
 * the position by 0.1, where 1 is the top and 0 the bottom.
 */
#include "engine/input/Input.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

/// A list row that remembers its entry.
class NumberedRow : public Component, public IListItem
{
public:
    void onUpdateItem(int index) override { entry = index; }
    int getIndex() const override { return entry; }

private:
    // Stays -1 until the list first binds the row.
    int entry = -1;
};
REGISTER_COMPONENT(NumberedRow);

namespace
{
constexpr Vec2 middle{540, 960};

class ScrollTest : public EngineTest
{
protected:
    /// A view 1000 high over 2000 of content, with a carousel of three cards at its top.
    void BuildPage()
    {
        page = Build(R"(
            <ScrollList size="800,1000" gap="0" padding="0">
              <CardCarousel id="cards" size="800,300">
                <Repeat count="3" as="i"><Image id="card${i}" color="blue" size="700,300"/></Repeat>
              </CardCarousel>
              <Repeat count="17" as="i"><Hotspot id="row${i}" size="800,100"/></Repeat>
            </ScrollList>)",
                     screen)
                   ->Get<ScrollView>();
        AnyButton::S()->onClick.AddListener({page, [this] { ++clicks; }});
        RunFrames();
    }

    Node* screen = Build(R"(<Canvas mode="Screen"/>)");
    ScrollView* page = nullptr;
    int clicks = 0;
};

TEST_F(ScrollTest, ADragScrollsInsteadOfClickingUnlessLocked)
{
    BuildPage();
    // With the page at its top, two rows meet at the middle, so starting 40 below it keeps press
    // and release in one row. The 10 moved is too little to count as a drag.
    Finger::Down(middle - Vec2{0, 40});
    Finger::MoveTo(middle - Vec2{0, 30});
    Finger::Up();
    EXPECT_EQ(clicks, 1);

    // 300 of the 1000 hidden units gives 1 - 0.3, and the wheel step takes off another 0.15.
    Finger::Drag(middle - Vec2{0, 40}, middle + Vec2{0, 260});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(page->VerticalPosition(), 0.7f, 0.01f);
    Finger::Wheel(middle, -1);
    EXPECT_NEAR(page->VerticalPosition(), 0.55f, 0.01f);

    page->vertical = false;
    Finger::Drag(middle, middle + Vec2{0, 300});
    Finger::Wheel(middle, -1);
    EXPECT_NEAR(page->VerticalPosition(), 0.55f, 0.01f);
    EXPECT_EQ(Input::S()->TapTarget(Finger::Over(screen->Find("row15"))), nullptr) << "it is clipped away";
}

TEST_F(ScrollTest, AFlickGlidesOnAndSettlesWithinTheEnds)
{
    BuildPage();
    Finger::Down(middle);
    // Released at 0.55 while still moving, the page must glide the rest of the way to 0 and stop
    // there.
    Finger::MoveTo(middle + Vec2{0, 450}, 5);
    Finger::Up();
    RunFor(2);
    EXPECT_NEAR(page->VerticalPosition(), 0, 0.001f);

    page->SetVerticalPosition(1);
    Finger::Drag(middle, middle - Vec2{0, 300});
    EXPECT_GT(page->VerticalPosition(), 1);
    RunFor(1);
    EXPECT_NEAR(page->VerticalPosition(), 1, 0.001f);
}

TEST_F(ScrollTest, ACarouselSnapsAndPassesVerticalDragsOn)
{
    BuildPage();
    Carousel* cards = screen->Find("cards")->Get<Carousel>();
    int changes = 0;
    cards->onSelectionChanged.AddListener({cards, [&] { ++changes; }});
    const Vec2 over = Finger::Over(cards->GetNode());

    // 200 is less than half a card's width of 700, yet enough to move on by one.
    Finger::Drag(over, over - Vec2{200, 0});
    RunFor(1);
    EXPECT_EQ(cards->Selected(), 1);
    EXPECT_NEAR(Finger::Over(screen->Find("card1")).x, middle.x, 0.5f);

    // With the last card hidden, Next wraps from card 1 to card 0, which is the second change. The
    // vertical drag below must not add a third.
    screen->Find("card2")->SetActive(false);
    cards->Next();
    RunFor(1);
    EXPECT_NEAR(Finger::Over(screen->Find("card0")).x, middle.x, 0.5f);

    Finger::Drag(over, over + Vec2{0, 100});
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(page->VerticalPosition(), 0.9f, 0.01f);
}

TEST_F(ScrollTest, ALongListShowsEveryEntryThroughAFewRows)
{
    auto* list =
        Build(R"(<RowList size="800,500" gap="0" padding="0" item="Test/NumberedRow"/>)", screen)->Get<RecyclingList>();
    // Looks 50 below the top edge of the 500 high list, the middle of a first row 100 high.
    const auto entryAtTop = [&] {
        const Node* row = Input::S()->TapTarget(middle + Vec2{0, 200});
        return row->Get<NumberedRow>() ? row->Get<NumberedRow>()->getIndex() : -1;
    };
    int seeded = 0;
    // The callback counts only when row 0 already exists, so 1 means it ran with the rows in
    // place.
    list->Init(1000, {list, [&] { seeded += list->RowAt(0) != nullptr; }});
    RunFrames(2);
    EXPECT_EQ(seeded, 1);

    Finger::Drag(middle, middle + Vec2{0, 800});
    EXPECT_EQ(entryAtTop(), 8);
    list->ScrollToIndex(999);
    // Five rows fill the view, so ending on entry 999 puts 995 at the top. One spare row is enough
    // to cover two rows being partly shown.
    EXPECT_EQ(entryAtTop(), 995);
    EXPECT_EQ(list->container->ChildCount(), 6);

    list->SetCount(2);
    EXPECT_EQ(entryAtTop(), 0);
    EXPECT_EQ(list->container->ChildCount(), 2);

    list->recycling = false;
    list->container->Get<Column>()->SetEnabled(true);
    ObjectPool::Despawn(list->RowAt(0));
    list->Rebind();
    RunFrames();
    EXPECT_EQ(entryAtTop(), 1) << "without recycling, the column closes the gap";
}
} // namespace
