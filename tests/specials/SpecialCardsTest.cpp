/*
 * Plays the special-card screens through the running game on Zone0_2. Cards are written straight
 * into the save or granted as loot, scripts tap through the screens, and the outcome is read back
 * from screen text, the save's equipped list, the worker registry and the diamond balance. The
 * tests set up their cards before they open the collection.
 */
#include "engine/draw/Text.h"
#include "engine/draw/TextLayout.h"
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "specials/cards/UICollectionSpecial.h"
#include "specials/cards/UIOpenSpecial.h"
#include "support/GameTest.h"

namespace
{
class SpecialCardsTest : public GameTest
{
protected:
    SpecialCardsTest() { game.StartAt("Zone0_2"); }

    static SpecialSave* Cards() { return DataManager::Save->Special(); }
    static bool OnFloor(int id) { return DictionaryWorker::S()->GetEvolution(id) != nullptr; }

    // Writes the save entry in place, past the loot path, so no reveal opens as it does after
    // Grant.
    static void Own(int id, int star = 0, int count = 0)
    {
        HumanSave& card = *Cards()->Dictionary.At(id);
        card.Level = 0;
        card.Star = star;
        card.Count = count;
    }

    static void Grant(const std::vector<int>& ids)
    {
        LootList rewards;
        for (const int id : ids)
            rewards.push_back(SpecialRwData{id, 1});
        MainGameScene::S()->Loot->Loot(rewards);
    }

    // Lets five seconds of game time pass before reading, so that a reward still on its way is
    // counted.
    double DiamondsOnceLanded()
    {
        game.Wait(5);
        return DataManager::Save->User()->Currency.At(CurrencyType::Diamond);
    }

    // The path means the first card that is still unequipped. A used card leaves that list, so
    // calls in a row take different cards.
    void UseFirstCard() { Run("tap rectUnEquip/UICardSpecial\nwait 0.5\ntap objUse"); }
};

TEST_F(SpecialCardsTest, OwnedCardsComeFirstByRarityAndThenStars)
{
    Own(0, 5);
    Own(7, 1);
    Own(9, 3);
    MainGameScene::S()->Show<UICollectionSpecial>();

    // Rarity outranks stars: the card with five stars, shown full at 20/20, comes third, behind
    // those with three stars and one. The fourth is not owned.
    const std::pair<const char*, const char*> expected[] = {
        {"Hob Cinderpuff", "0/6"}, {"Ivo Glimmet", "0/3"}, {"Odda Tallowick", "20/20"}, {"Tansy Sugarloom", "0/2"}};
    for (int place = 0; const auto& [name, progress] : expected)
    {
        Run(fmt::format("tap rectUnEquip/UICardSpecial#{}\nwait 0.5", place));
        EXPECT_EQ(Screen::TextOf(Screen::FindVisible("UIIntroduceSpecial/txtName")), name);
        EXPECT_EQ(Screen::TextOf(Screen::FindVisible("UIIntroduceSpecial/txtProgress")), progress);
        // The increment sits after the tap that uses the old value. Places 0 to 2 compare as 1 to
        // 3 and must offer objUse; place 3 compares as 4 and must not.
        EXPECT_EQ(Screen::FindVisible("objUse") != nullptr, ++place <= 3) << name;
        game.Back();
    }
}

// One name squeezed smaller than the one beside it reads as a lesser thing.
TEST_F(SpecialCardsTest, TheDetailNamesItsSpeedsAtOneSizeInEveryLanguage)
{
    MainGameScene::S()->Show<UICollectionSpecial>();
    for (const char* language : {"English", "Spanish", "German"})
    {
        Localization::S()->SetLanguage(language);
        Run("tap rectUnEquip/UICardSpecial\nwait 0.5");
        Layout::Refresh();
        const std::vector<Node*> names = Screen::FindAll("UIIntroduceSpecial/uiStats/txtTitle");
        ASSERT_EQ(names.size(), 2u);
        for (const Node* name : names)
        {
            const Text* text = name->Get<Text>();
            // Layout holds the size after fitting, the field the size asked for. They differ once
            // a long word has been squeezed.
            EXPECT_EQ(text->Layout().fontSize, text->fontSize) << language << ": " << text->GetText();
        }
        game.Back();
    }
}

TEST_F(SpecialCardsTest, AFullLineUpChangesOnlyByASwapAndSurvivesARelaunch)
{
    for (const int id : {8, 7, 1})
        Own(id);
    // The count of one marks this card out: the swap panel must show "1/", where the other three
    // would show "0/".
    Own(0, 0, 1);
    MainGameScene::S()->Show<UICollectionSpecial>();
    UseFirstCard();
    EXPECT_TRUE(OnFloor(8));
    UseFirstCard();
    UseFirstCard();

    // The one who waits for a place is shown where the collection stood.
    UseFirstCard();
    EXPECT_TRUE(Screen::TextOf(Screen::FindVisible("cardSwap/txtProgress")).starts_with("1/"));
    game.Tap("btnCancel");
    EXPECT_FALSE(Screen::FindVisible("cardSwap"));
    EXPECT_EQ(Cards()->Equipped(), (std::vector{8, 7, 1}));

    UseFirstCard();
    // Slot 0 holds card 8, the first one used, so {8, 7, 1} becomes {0, 7, 1} with the other
    // places untouched.
    game.Tap("slots#0/swap");
    EXPECT_FALSE(OnFloor(8));
    EXPECT_TRUE(OnFloor(0));

    game.Relaunch();
    game.EnterGame();
    EXPECT_EQ(Cards()->Equipped(), (std::vector{0, 7, 1}));
    EXPECT_TRUE(OnFloor(0));
}

TEST_F(SpecialCardsTest, AFirstCardIsPresentedAndTheNextGainsAStar)
{
    Grant({6});
    Run(R"(back
           expect visible UIOpenSpecialNew/txtDesc
           wait 1.5
           tap objContinue
           expect text UIOpenSpecial/txtProgress "1/2"
           back)");
    Grant({6});
    // The reveal starts from the old 1/2. The second card makes it 2 of 2, which buys the star and
    // leaves 0 of 3 towards the next.
    Run(R"(back
           expect text UIOpenSpecialOld/txtProgress "1/2"
           wait 1.2
           expect text UIOpenSpecialOld/txtProgress "0/3"
           expect text txtStat "Works 20% faster"
           tap objBtnConfirm
           expect hidden UIOpenSpecialOld/txtName)");
}

TEST_F(SpecialCardsTest, EachSpareCardIsPaidForOnce)
{
    Own(0, 5);
    Own(8, 5);
    const double before = DiamondsOnceLanded();

    Grant({0, 8});
    game.Back();
    // Closes whatever is left of the reveal. Both spares must still be paid, 5 and 50 diamonds,
    // and neither twice.
    MainGameScene::S()->Hide<UIOpenSpecialOld>();
    EXPECT_EQ(DiamondsOnceLanded(), before + 5 + 50);

    // The same kind of reveal without a reward must leave the balance alone.
    OpenSpecial{.Reward = false, .Max = true, .Id = 8, .Count = 1, .Star = 5}.Reveal();
    game.Back();
    EXPECT_EQ(DiamondsOnceLanded(), before + 5 + 50);
}
} // namespace
