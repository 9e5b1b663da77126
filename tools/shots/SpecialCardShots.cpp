/*
 * Stages the special-card screens in one running game and takes a named picture of each: the
 * collection and a card's details, then the reveals, then the helper. The save is filled before
 * the collection opens. Each tap, equip or Back sets up what the next picture shows, so the order
 * of the lines matters.
 */
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shots/Shots.h"
#include "specials/cards/UICollectionSpecial.h"
#include "specials/cards/UIOpenSpecial.h"
#include "specials/helper/UIHelper.h"

SHOTS(SpecialCards)
{
    game.StartAt("Zone0_2");
    MainGameScene* host = MainGameScene::S();
    // Every fourth id (3, 7, 11) keeps what the save holds; the rest get a star from 0 to 5, so id
    // 10 gets 4.
    for (const auto& [id, card] : DataManager::Save->Special()->Dictionary)
        if (id % 4 != 3)
        {
            card->Level = 0;
            card->Star = id % 6;
            card->Count = 1;
        }
    auto* collection = host->Show<UICollectionSpecial>();
    collection->Equip(5);
    collection->Equip(10);
    game.Snap("UICollectionSpecial");
    game.Tap("rectUnEquip/UICardSpecial");
    game.Snap("UIIntroduceSpecial");
    game.Tap("btnSkill");
    game.Snap("UIIntroduceSpecial-skill");
    game.Tap("objPopupSkill");
    game.Tap("objUse");
    collection->Equip(2);
    game.Snap("UICollectionSpecial-swap");
    game.Tap("btnCancel");
    game.PointOf("rectUnEquip/UICardSpecial#14");
    game.Snap("UICollectionSpecial-unowned");
    game.Back();

    OpenSpecial{.Id = 11, .Count = 1}.Reveal();
    game.Snap("UIOpenSpecialNew", 1.5);
    game.Back();
    game.Snap("UIOpenSpecial");
    game.Back();
    OpenSpecial{.Id = 6, .Count = 0, .Star = 2}.Reveal();
    game.Snap("UIOpenSpecialOld", 1.2);
    OpenSpecial{.Reward = false, .Max = true, .Id = 2, .Count = 3, .Star = 5}.Reveal();
    game.Snap("UIOpenSpecialOld-spare");
    game.Back();

    host->Show<UIHelper>();
    game.Snap("UIHelper");
}
