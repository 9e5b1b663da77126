/*
 * Draws a character's card from the save, and the line-up slots that each wrap such a card.
 * `UICardSpecial::Set` stores the id before anything else, because the skin, frame and star steps
 * read it. A slot finds its character in the saved line-up `Rend`, and in a swap passes its own
 * index to the collection screen.
 */
#include "specials/cards/UICardSpecial.h"

#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/stations/UIStar.h"
#include "specials/cards/UICollectionSpecial.h"
#include "specials/cards/UIIntroduceSpecial.h"

REGISTER_COMPONENT(UICardSpecial);
REGISTER_COMPONENT(UISlotSpecial);

void UICardSpecial::Bind(Binder& binder)
{
    BIND(imgShadow);
    BIND(content);
    BIND(ga);
    BIND(stars);
    BIND(imgProgress);
    BIND(txtProgress);
    BIND_ACTION(OnClick);
}

void UICardSpecial::Set(int special)
{
    id = special;
    const HumanSave& save = *DataManager::Save->Special()->Dictionary.At(id);
    SetSkin(save.Level);
    SetFrame(save.Level);
    SetStar(save.Count, save.Star);
}

void UICardSpecial::SetSkin(int level)
{
    // Only -1 means not owned; level 0 already shows the figure.
    imgShadow->SetActive(level == -1);
    if (level == -1)
    {
        // A reused card may still hold the figure of its previous character.
        sg.Clear();
        imgShadow->sprite = LoadSprite("ShadowEquipmentSpecial", id);
    }
    else
        sg.Show(id, content);
}

void UICardSpecial::SetFrame(int level)
{
    ga->SetSkin(level == -1 ? "Empty" : EnumName(Specials::RarityOf(id)));
    // Stops the jiggle of a card that was last left in `Run`.
    Idle();
}

void UICardSpecial::SetStar(int count, int star)
{
    Specials::ShowStars(stars, star);
    Specials::ShowProgress(imgProgress, txtProgress, id, count, star);
}

void UICardSpecial::OnClick()
{
    Tutorial::Next(Tut::SpecialScreen, 2);
    // Read at the click, so a star gained since the card was drawn counts.
    const int star = DataManager::Save->Special()->Dictionary.At(id)->Star;
    MainGameScene::S()->Show<UIIntroduceSpecial>(IntroduceSpecial{id, star});
}

void UICardSpecial::Idle()
{
    ga->Play("Idle", true);
}

void UICardSpecial::Run()
{
    ga->Play("Run", true);
}

void UISlotSpecial::Bind(Binder& binder)
{
    BIND(objEmpty);
    BIND(cardSpecial);
    BIND(swap);
    BIND_ACTION(Swap);
}

void UISlotSpecial::Set(int slot)
{
    index = slot;
    const int id = DataManager::Save->Special()->Rend.At(index);
    objEmpty->SetActive(id == -1);
    cardSpecial->SetActive(id != -1);
    // An empty slot has no character to look up, so its hidden card keeps its old content.
    if (id != -1)
        cardSpecial->Set(id);
}

void UISlotSpecial::SwapMode(bool on)
{
    swap->SetActive(on);
    if (on)
        cardSpecial->Run();
    else
        cardSpecial->Idle();
}

void UISlotSpecial::Swap()
{
    // The slot sends only its place; the collection remembers who comes in.
    MainGameScene::S()->View<UICollectionSpecial>()->Swap(index);
}
