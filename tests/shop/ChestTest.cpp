/*
 * Plays the chest, shop, season and collection flows by taps and compares what the screens did
 * with the save data. The chest fixture starts with no diamonds, so a later balance shows just
 * what the test set, what was paid out and what was spent. Many tests grant or buy a chest, tap
 * through its reveal with short scripts, then count cards, keys and diamonds; relaunches in
 * between check that nothing is lost or paid twice. Some change the loaded configuration or move
 * the clock to force a case. The last test uses the plain base fixture and lets a bot play on to a
 * later zone.
 */
#include "bot/Bot.h"
#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shop/chests/ChestRoll.h"
#include "shop/chests/UIChest.h"
#include "shop/chests/UIUnlockChest.h"
#include "shop/collection/EquipmentPiece.h"
#include "shop/store/UIShop.h"
#include "specials/cards/Specials.h"
#include "support/GameTest.h"

#include <numeric>
#include <set>

namespace
{
class ChestTest : public GameTest
{
protected:
    ChestTest()
    {
        game.StartAt("Zone0_3");
        game.SetState("User.Currency.Diamond", 0);
    }

    static double Diamonds() { return DataManager::Save->User()->Currency.Get(CurrencyType::Diamond); }

    // Total of cards received, for comparison with chest amounts. Cards spent on a special's stars
    // are added back; those spent on equipment levels are not, so it fits only tests that level no
    // piece by paying.
    static int CardsHeld()
    {
        int cards = 0;
        for (const auto& piece : DataManager::Save->Collection()->Equipment.Values())
            cards += piece->Count;
        // The sum starts from the unspent Count and adds the cost of each star gained: with Star 2
        // and Count 3 it is the first two costs plus 3.
        for (const auto& [id, card] : DataManager::Save->Special()->Dictionary)
            cards += std::accumulate(Specials::StarCosts(id).begin(), Specials::StarCosts(id).begin() + card->Star,
                                     card->Count);
        return cards;
    }

    // Writes the last level straight into the save, with no cards or diamonds spent. Any further
    // card of that piece is then spare and turns into diamonds.
    static void RaiseToTop(int id)
    {
        const EquipmentPiece piece(id);
        piece.save->Level = static_cast<int>(piece.rarity->PriceEquipment.size()) - 1;
    }
};
} // namespace

TEST_F(ChestTest, RaritiesFollowTheWeightsAndCapsAndGuaranteesAlwaysHold)
{
    const GameConfig& config = DataManager::Live->GameConfig;
    const int featured = DataManager::Save->Chest()->GetSeason().Id;
    for (const auto& [type, chest] : DataManager::Base->Chest.Dictionary)
    {
        SCOPED_TRACE(EnumName(type));
        constexpr int openings = 4000;
        // Share of openings whose first card has this type and rarity. Each hit adds 1/4000, so
        // 1000 hits come to 0.25.
        std::map<std::pair<LootType, Rarity>, double> firstCards;
        int sinceEpic = 0, sinceSpecial = 0, sinceFeatured = 0;
        for (int opening = 0; opening < openings; ++opening)
        {
            const LootList cards = ChestRoll(type).rewards;
            ASSERT_EQ(std::ssize(cards), chest.Amount);
            std::map<Rarity, int> pieces;
            // Counted up before the cards are looked at, and set back to zero by a matching card
            // below, so after each opening they hold the number of openings in a row without one.
            ++sinceEpic, ++sinceSpecial, ++sinceFeatured;
            for (const auto& card : cards)
            {
                const auto* special = card.As<SpecialRwData>();
                const Rarity rarity = special ? Specials::RarityOf(special->Id)
                                              : EquipmentPiece(card.As<EquipmentData>()->Id).entity->Rarity;
                // Only the first card is drawn before any weight has been lowered.
                firstCards[{card.Type, rarity}] += &card == &cards.front() ? 1.0 / openings : 0;
                // A special adds 0 here, which may leave an entry with no pieces; that passes the
                // cap check below.
                pieces[rarity] += !special;
                // Multiplying by false resets the counter, by true keeps it. Only an equipment
                // piece of the golden rarity resets this one; a special of the same rarity does
                // not.
                sinceEpic *= special || rarity != config.RarityGolden;
                sinceSpecial *= !special;
                sinceFeatured *= !special || special->Id != featured;
            }
            for (const auto& [rarity, count] : pieces)
                ASSERT_LE(static_cast<unsigned>(count), DataManager::Base->Rarity.Dictionary.At(rarity).MaxEquipment);
            // Reads as "if golden, then": other chests pass at once. A limit of 10 allows nine
            // openings without a match, and the tenth must hold one.
            ASSERT_TRUE(type != ChestType::Golden ||
                        (sinceEpic < config.EquipmentGolden && sinceSpecial < config.SpecialGolden));
            ASSERT_TRUE(type != ChestType::Season ||
                        (sinceSpecial < config.RewardSeason && sinceFeatured < config.SpecialSeason));
        }
        for (const Rarity rarity : EnumValues<Rarity>())
        {
            // A pair that never came up reads as 0 from the map, so zero weights are checked too.
            // With 4000 openings the standard deviation is at most about 0.008, well inside the
            // tolerance.
            EXPECT_NEAR((firstCards[{LootType::Equipment, rarity}]), chest.Equipment[static_cast<int>(rarity)], 0.025);
            EXPECT_NEAR((firstCards[{LootType::Special, rarity}]), chest.Special[static_cast<int>(rarity)], 0.035);
        }
    }
}

TEST_F(ChestTest, AChestIsPaidOnceByKeyOrPriceAndNotAtAllWithoutEither)
{
    const ChestEntity& silver = DataManager::Base->Chest.Dictionary.At(ChestType::Silver);
    // With neither key nor diamonds the tap must not open a chest.
    Run("tap bottom/Shop\nwait 1\ntap UIChestCurrency/uIButtonCurrency\nexpect hidden UIChest");

    DataManager::Save->User()->IncreaseKey(KeyType::Silver, 1);
    // Enough for two chests, though only one should be paid in diamonds: one price left at the end
    // shows that the key chest cost none and that the double tap paid once.
    game.SetState("User.Currency.Diamond", silver.Own.Price()->Value * 2);
    for (const char* button : {"UIChestCurrency/uIButtonKey/content", "UIChestCurrency/uIButtonCurrency"})
    {
        // The point is looked up once, before the first tap, so the second lands on the same spot
        // even if the screen has changed by then.
        const Vec2 point = game.PointOf(button);
        game.Tap(point);
        game.Tap(point);
        // Going back must not close a chest that has been paid for.
        Run("back\nexpect visible UIChest");
        SeeChestsThrough();
    }
    EXPECT_EQ(CardsHeld(), 2 * silver.Amount);
    EXPECT_EQ(DataManager::Save->User()->Keys.Get(KeyType::Silver), 0);
    EXPECT_EQ(Diamonds(), silver.Own.Price()->Value);
    EXPECT_FALSE(DataManager::Save->Chest()->GetReward());
}

TEST_F(ChestTest, TheSeasonChestIsPaidByKeyOrPriceCountsTowardItsGuaranteesAndLeadsBackToTheShop)
{
    const ChestEntity& season = DataManager::Base->Chest.Dictionary.At(ChestType::Season);
    const ChestsSave* chests = DataManager::Save->Chest();
    const RookieSave* rookie = DataManager::Save->Rookie();
    const double opened = rookie->Mission.Get(RookieMissionType::OpenSeasonChest);
    Run("tap bottom/Shop\nwait 1");
    MainGameScene::S()->View<UIShop>()->SetStatus(ShopStatus::RecruitmentSeason);
    // Without the means to pay, the tap leads to the gem offers instead of a chest.
    Run("wait 0.5\ntap UIRecruitmentSeason/uIButtonCurrency\nwait 0.5\nexpect hidden UIChest\nexpect visible "
        "UIGemItem#5");

    DataManager::Save->User()->IncreaseKey(KeyType::Season, 1);
    // Exactly one price, so the key must pay for the first chest or the second could not be
    // bought.
    game.SetState("User.Currency.Diamond", season.Own.Price()->Value);
    for (const char* button : {"UIRecruitmentSeason/uiButtonKey/content", "UIRecruitmentSeason/uIButtonCurrency"})
    {
        // Chosen anew on each pass, because the first chest leads back to the shop.
        MainGameScene::S()->View<UIShop>()->SetStatus(ShopStatus::RecruitmentSeason);
        game.Wait(0.5);
        const Vec2 point = game.PointOf(button);
        game.Tap(point);
        game.Tap(point);
        Run("back\nexpect visible UIChest");
        SeeChestsThrough();
        Run("wait 0.5\nexpect visible UIShop/sc");
    }
    EXPECT_EQ(CardsHeld(), 2 * season.Amount);
    EXPECT_EQ(DataManager::Save->User()->Keys.Get(KeyType::Season), 0);
    EXPECT_EQ(Diamonds(), 0);
    // Both ways of paying count as an opening for the mission; the start value is subtracted
    // because the save may already hold some.
    EXPECT_EQ(rookie->Mission.Get(RookieMissionType::OpenSeasonChest), opened + 2);
    EXPECT_EQ(chests->Rewards.At(ChestType::Season)->Value, 0);
}

TEST_F(ChestTest, SpareCardsArePaidOnceWhetherTheRevealEndsOrTheGameDoes)
{
    // With no special characters known and everything at its top, every card is spare.
    std::erase(DataManager::Save->Tutorial()->Complete, 13);
    for (const int id : DataManager::Base->Equipment.Dictionary.Keys())
        RaiseToTop(id);

    MainGameScene::S()->Loot->Loot(ChestData(ChestType::Wooden, 2));
    game.Tap("objButtonUnlock");
    // Read right after the unlock, before a card is revealed: the payment for spare cards must be
    // on record by then.
    const double first = DataManager::Save->User()->Promised.at(0)->Value;
    // The bot taps through the first reveal until the second chest of the pair is offered.
    while (!Screen::FindVisible("UIUnlockChest"))
        Bot(game).Step();
    game.Wait(3);
    EXPECT_EQ(Diamonds(), first);

    game.Tap("objButtonUnlock");
    const double second = DataManager::Save->User()->Promised.back()->Value;
    // Relaunches after a single card has been tapped. The rest of the reveal is never seen, yet
    // the promised sum must arrive, and only once.
    Run("wait 1\ntap objOpen\nrelaunch\nenter\nexpect hidden UIUnlockChest");
    EXPECT_EQ(Diamonds(), first + second);
}

TEST_F(ChestTest, TheChestShutsBetweenCardsAndStaysOpenAfterTheLast)
{
    MainGameScene::S()->Loot->Loot(ChestData(ChestType::Wooden, 1));
    game.Tap("objButtonUnlock");
    // Looks the skeleton up anew on each call, so no pointer is kept across the scripts in
    // between.
    const auto chest = [] { return Screen::FindVisible("UIChest")->GetInChildren<Skeleton>(); };
    Run("wait 1\ntap UIChest/objOpen\nwait 3");
    ASSERT_TRUE(Screen::FindVisible("UIChest/objOpen"));
    EXPECT_EQ(chest()->ClipName(), "AAA_Idle");
    // The number of cards is not assumed: tapping goes on until the continue button replaces the
    // open one.
    while (!Screen::FindVisible("UIChest/objContinue"))
        Run("tap UIChest/objOpen\nwait 3");
    EXPECT_EQ(chest()->ClipName(), "AAA_Idle_Open");
}

TEST_F(ChestTest, TheFreeChestKeepsItsTimeAcrossRelaunches)
{
    const auto openShop = [&](double hours) {
        Run(fmt::format("relaunch {}\nenter\nwait 1", hours));
        // The shop button exists but may be covered by a popup after entering; going back clears
        // these one by one until it can be tapped.
        while (!Screen::TapPoint(Screen::FindAll("bottom/Shop").at(0)))
            Run("back\nwait 0.5");
        Run("tap bottom/Shop\nwait 1");
    };
    openShop(5);
    game.Tap("objFree");
    SeeChestsThrough();
    Run("tap UIChestAds/objAds\nwait 4");
    SeeChestsThrough();
    // One chest came from the free button and one from the ad button, each with a full set of
    // cards.
    EXPECT_EQ(CardsHeld(), 2 * DataManager::Base->Chest.Dictionary.At(ChestType::Wooden).Amount);
    // One hour is too short for the next free chest, so it must still be counting down after the
    // relaunch.
    openShop(1);
    Run("tap objNotReady\nexpect hidden objFree");
}

TEST_F(ChestTest, ALevelUpAsksTheBalanceAtTheTap)
{
    MainGameScene::S()->Loot->Loot(EquipmentData(6, 20), false, false);
    const EquipmentPiece piece(6);
    const double price = piece.rarity->PriceEquipment[0];
    // The balance is zero, so the level-up tap opens the shop and leaves the piece at level 0.
    Run("tap btnCollection\nwait 0.5\ntap UIEquipment\nwait 0.5\ntap objBtnLevelUp\nwait 0.5\nexpect visible UIShop");
    EXPECT_EQ(piece.save->Level, 0);

    // The balance changes while the piece's popup is still open beneath the shop. The next tap
    // must see the new sum without the popup being opened again.
    game.SetState("User.Currency.Diamond", price);
    Run("back\ntap objBtnLevelUp");
    EXPECT_EQ(std::tuple(piece.save->Level, piece.save->Count, Diamonds()),
              std::tuple(1, 20 - piece.rarity->CardEquipment[0], 0));
}

TEST_F(ChestTest, TheRevealShowsNoMoreStarsThanTheRecordGains)
{
    // Every card of this chest is the featured special, and they are enough for two stars.
    const int id = DataManager::Save->Chest()->GetSeason().Id;
    DataManager::Live->GameConfig.RandomSeason = {id};
    DataManager::Live->GameConfig.DecreaseRateSeason = 0;
    ChestEntity& chest = DataManager::Base->Chest.Dictionary.At(ChestType::Season);
    // With all other weights at zero, the only thing left to draw is a special of the featured
    // rarity.
    chest.Equipment.assign(chest.Equipment.size(), 0);
    chest.Special.assign(chest.Special.size(), 0);
    chest.Special[static_cast<int>(Specials::RarityOf(id))] = 1;
    // Exactly the cost of the first two stars, which tempts the reveal to announce two.
    chest.Amount = Specials::StarCosts(id)[0] + Specials::StarCosts(id)[1];

    UIChest::OpenBought(ChestType::Season, {});
    int starUps = 0;
    for (int card = 0; card < chest.Amount; ++card)
    {
        Run("wait 1\ntap UIChest/objOpen\nwait 4");
        starUps += Screen::FindVisible("UIOpenSpecialOld/txtStat") != nullptr;
        Run(card == 0 ? "back\nback" : "back");
    }
    EXPECT_EQ(starUps, 1);
    // The record takes one star for the whole chest. The cards for the second stay in Count, which
    // is why CardsHeld still equals the full amount.
    EXPECT_EQ(DataManager::Save->Special()->Dictionary.At(id)->Star, 1);
    EXPECT_EQ(CardsHeld(), chest.Amount);
}

TEST_F(ChestTest, AFixedListIsGrantedOnceThroughATutorialsStartAndTapsPastItsEnd)
{
    // Makes both cards of piece 0 in the list below spare, so they pay diamonds rather than add to
    // its count.
    RaiseToTop(0);
    UILootOpen* screen = MainGameScene::S()->Show<UILootOpen>(
        LootList{EquipmentData(0, 1), KeyData(KeyType::Golden, 2), EquipmentData(0, 1)});
    Run("wait 1\ntap objOpen");
    // A tutorial that starts in the middle of the reveal must neither close the screen nor grant
    // the list again.
    PostEvent(EventID::StartTutorial, int{Tut::Miner});
    Run("wait 2\nback\nexpect visible UILootOpen/objDiamond\ntap objOpen\nwait 2");
    // Calls the opening step directly, in addition to the taps, so that it also runs when no entry
    // is left to show.
    screen->OpenChest();
    Run("wait 2\ntap UILootOpen/objContinue\nwait 4\nexpect hidden UILootOpen");
    EXPECT_EQ(DataManager::Save->User()->Keys.Get(KeyType::Golden), 2);
    // The two spare cards were merged into one entry, which pays once.
    EXPECT_EQ(Diamonds(), EquipmentPiece(0).rarity->DiamondEquipment);
}

TEST_F(ChestTest, AChestThatWasOpenedMeanwhileGivesWayToTheNextPendingOne)
{
    // Only the wooden chest is recorded as pending. The golden one is shown without a record, just
    // as if it had been opened in the meantime.
    DataManager::Save->Chest()->ReciveReward({ChestType::Wooden, 1});
    MainGameScene::S()->Show<UIUnlockChest>(ChestData(ChestType::Golden, 1));
    SeeChestsThrough();
    // Had the golden chest been granted as well, there would be more cards than the wooden amount.
    EXPECT_EQ(CardsHeld(), DataManager::Base->Chest.Dictionary.At(ChestType::Wooden).Amount);
    for (const auto& pending : DataManager::Save->Chest()->Rewards.Values())
        EXPECT_EQ(pending->Value, 0);
}

TEST_F(ChestTest, RefusedRandomCardsArePaidOnceEachAndAHiddenPopupDrawsNone)
{
    for (const int id : DataManager::Base->Equipment.Dictionary.Keys())
        RaiseToTop(id);
    // Each of the two random rare cards is drawn and confirmed by itself. As every piece is at its
    // top, each is worth the rare diamond price.
    MainGameScene::S()->Loot->Loot(EquipmentData(EquipmentData::RandomId, 2, Rarity::Rare));
    Run("wait 0.5\ntap objBtnReceived\nwait 0.5\ntap objBtnReceived\nexpect hidden UIInforEquipment");
    // A card left on record would be paid again after the relaunch.
    Run("relaunch\nenter");
    EXPECT_EQ(Diamonds(), 2 * DataManager::Base->Rarity.Dictionary.At(Rarity::Rare).DiamondEquipment);
    EXPECT_EQ(DataManager::Save->Collection()->Rewards.Get(Rarity::Rare), 0);

    game.StartAt("Zone0_3");
    MainGameScene::S()->Loot->Loot(EquipmentData(0, 1));
    // Hides the popup without destroying the flow behind it. The rare card recorded next must stay
    // at 1, since a hidden popup that reacted to the chest would draw it.
    game.Back();
    DataManager::Save->Collection()->ReciveReward(Rarity::Rare, 1);
    UIChest::OpenBought(ChestType::Wooden, {});
    EXPECT_EQ(DataManager::Save->Collection()->Rewards.Get(Rarity::Rare), 1);
}

TEST_F(ChestTest, ASeasonKeepsItsEndAcrossRelaunchesAndALongAbsenceMovesItOnByOne)
{
    // Stays away for a share of a season, whose length is configured in days, then checks which
    // special the shop features.
    const auto expectFeaturedAfter = [&](double seasons, int id) {
        game.Relaunch(seasons * 24 * DataManager::Live->GameConfig.DateSeason);
        game.StartAt("Zone0_3");
        MainGameScene::S()->Show<UIShop>()->SetStatus(ShopStatus::RecruitmentSeason);
        game.Wait(0.5);
        EXPECT_THAT(Screen::TextOf(Screen::FindAll("UIRecruitmentSeason").at(0)),
                    testing::HasSubstr(Specials::Name(id)));
    };
    game.Wait(1);
    // Times add up in seasons: 0.9 is still the first, 1.1 is the second. At 4.1 only one step is
    // made despite the long absence, and a full season starts at the return; counted from the
    // first start, the last 0.9 would reach 5.0 and turn once more.
    expectFeaturedAfter(0.9, 5);
    expectFeaturedAfter(0.2, 1);
    expectFeaturedAfter(3, 10);
    expectFeaturedAfter(0.9, 10);
}

TEST_F(ChestTest, ANewSeasonTakesOverTheOpenSectionWithAFullCountdown)
{
    const auto shows = [](int id) {
        return Screen::TextOf(Screen::FindVisible("UIRecruitmentSeason/txtDesc2")).find(Specials::Name(id)) !=
               std::string::npos;
    };
    Run("tap btnSeason\nwait 1");
    EXPECT_TRUE(shows(5));
    // The section stays open while the whole season passes, so it has to refresh by itself.
    game.SkipTime(TimeSpan::FromDays(DataManager::Live->GameConfig.DateSeason));
    game.Wait(3);
    EXPECT_TRUE(shows(1));
    EXPECT_EQ(Screen::TextOf(Screen::FindVisible("UIRecruitmentSeason/txtTime")),
              Helper::Show(Clock::Until(DataManager::Save->Chest()->LastSeasonTime)));
    // Less than an hour may be missing from the full length, which rules out a countdown that
    // carries on from the old end.
    EXPECT_GT(Clock::Until(DataManager::Save->Chest()->LastSeasonTime).TotalSeconds(),
              (DataManager::Live->GameConfig.DateSeason * 24 - 1) * 3600.0);
}

TEST_F(ChestTest, TheCollectionPutsOwnedThenRarerThenHigherPiecesFirst)
{
    // Piece 23 leads at level 0 because rarity counts before level, and level 0 already counts as
    // owned. Pieces 19 and 18 are ordered by level, 0 comes after them despite level 7, and 22,
    // which gets no level here, comes last.
    const std::pair<int, int> idsAndLevels[] = {{23, 0}, {19, 4}, {18, 2}, {0, 7}};
    for (const auto& [id, level] : idsAndLevels)
        EquipmentPiece(id).save->Level = level;
    Run("tap btnCollection\nwait 0.5");
    for (int place = 0; const int id : {23, 19, 18, 0, 22})
    {
        Run(fmt::format("tap UIEquipment#{}\nwait 0.5", place++));
        EXPECT_EQ(Screen::TextOf(Screen::FindVisible("UIInforEquipment/txtName")), EquipmentPiece(id).Name());
        game.Back();
    }
}

TEST_F(ChestTest, APopupOverAFullScreenShowsTheOnlyTitleAndCloseButton)
{
    Run("tap btnCollection\nwait 0.5\nexpect visible UICollection/title");
    // The popup brings its own title and close button, so those of the screen beneath must vanish
    // until it closes.
    Run("tap UIEquipment\nwait 0.5\nexpect hidden UICollection/title\nexpect hidden UICollection/btnClose");
    Run("expect visible UIInforEquipment/title\nexpect visible UIInforEquipment/btnClose");
    Run("back\nwait 0.5\nexpect visible UICollection/title\ntap UICollection/btnClose\nexpect hidden UICollection");
}

using FirstZone = GameTest;

TEST_F(FirstZone, EveryTutorialThatCanRunIsFinishedByTouch)
{
    game.EnterGame();
    std::set<int> finished;
    Object listener;
    const EventListener note(&listener, [&](int tut) { finished.insert(tut); });
    // The bot takes one step per pass, and the loop body runs before each step, so the listener is
    // in place for whatever that step completes.
    for (Bot bot(game); Scene::S()->Name() != "Zone0_5"; bot.Step())
    {
        // A change of scene drops every listener.
        RemoveListener(EventID::CompleteTutorial, note);
        // Removed just before and added again on every pass: this restores it after a scene change
        // without ever registering it twice.
        RegisterListener(EventID::CompleteTutorial, note);
    }
    // Other tutorials may finish as well; only a missing one fails. The set ignores order and
    // repeats.
    EXPECT_THAT(finished,
                testing::IsSupersetOf({1, 2, 3, 4, 5, 31, 611, 8, 11, 9, 10, 101, 102, 12, 13, 131, 132, 14, 16, 161}));
}
