/*
 * Drives one tip spot through its piles of coins and event currency, checking what is shown, what
 * reaches the balance and how the first pile is taught.
 */
#include "core/tutorial/Tutorial.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/tips/PositionTip.h"
#include "support/GameTest.h"

namespace
{
class TipTest : public GameTest
{
protected:
    TipTest()
    {
        game.StartAt("Zone0_1");
        spot = Screen::FindAll("PositionTip").at(0)->Get<PositionTip>();
    }

    static double Balance(CurrencyType type) { return DataManager::Save->User()->Currency.Get(type); }

    Ref<PositionTip> spot;
};
} // namespace

TEST_F(TipTest, TipsPileUpAndAnEventPileHidesTheCoins)
{
    const double coins = Balance(CurrencyType::Coin);
    const double tickets = Balance(CurrencyType::Ticket);
    // The two kinds pile up separately: 10 and 50 make 60 coins, 2 and 1 make 3 tickets. The event
    // pile covers the coins and has to be collected first.
    spot->AddGold(10);
    spot->AddTipEvent(2, CurrencyType::Ticket);
    spot->AddGold(50);
    spot->AddTipEvent(1, CurrencyType::Ticket);
    Run(R"(wait 0.5
           expect hidden GoldPrb
           tap TipEventPrb
           wait 3
           expect text GoldPrb 60
           tap GoldPrb)");
    EXPECT_EQ(Balance(CurrencyType::Coin), coins + 60);
    EXPECT_EQ(Balance(CurrencyType::Ticket), tickets + 3);
    EXPECT_FALSE(spot->CanReceive());
    Run("wait 0.2\n expect visible Price/=60\n wait 2\n expect hidden Price/=60");
}

TEST_F(TipTest, TheFirstPileIsTaught)
{
    // The lesson must count as not yet completed, or Init would not start it.
    std::erase(DataManager::Save->Tutorial()->Complete, Tut::Tip);
    ASSERT_TRUE(Tutorial::Init(Tut::Tip));
    spot->AddGold(10);
    Run(R"(wait 0.5
           expect visible GoldPrb/Vorn.Tutorial.ObjHand
           expect visible txtSuggest
           tap GoldPrb
           expect Tutorial.Complete has 8
           expect hidden lockBlack)");
}
