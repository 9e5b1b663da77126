/*
 * Opens a gift box in steps that the skeleton's own callbacks drive. The end of the birth clip
 * arms the tap, `Open` plays the opening clip, an event within it reveals the card, and its end
 * shows the continue sign. `Settle` then runs the callback and returns the pooled objects.
 */
#include "specials/popups/UIOpenChestSkill.h"

#include "core/audio/AudioManager.h"
#include "core/resources/ResourceManager.h"
#include "core/widgets/UICurrency.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/host/MainGameScene.h"

REGISTER_COMPONENT(UIOpenChestSkill);

void UIOpenChestSkill::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(container);
    BIND(fxOpen);
    BIND(objOpen);
    BIND(objContinue);
    BIND(uiCurrency);
    BIND(objcard);
    BIND_ACTION(Open);
}

void UIOpenChestSkill::Present()
{
    // `Settle` makes the matching call with true, so the two must stay paired.
    MainGameScene::S()->ShowFixed(this, false);
    const Prefab<Skeleton> chest =
        ResourceManager::S()->LoadGraphic(fmt::format("Chest/{}", Current<SkillPrize>().special));
    sg = ObjectPool::Spawn(chest, container);
    // The skeleton is pooled and may be spawned again. Tying both listeners to the turn keeps
    // those of an earlier payload from firing for a later one.
    sg->Completed.AddListener({Turn(), [this](const std::string& clip) { OnComplete(clip); }});
    sg->EventFired.AddListener({Turn(), [this](const std::string&, const std::string& event) { OnEvent(event); }});

    isClick = false;
    objOpen->SetActive(true);
    objContinue->SetActive(false);
    objcard->SetActive(false);
    sg->Play("AAA_Born");
}

void UIOpenChestSkill::Open()
{
    // Taking the flag as it is read makes a second tap during the opening clip do nothing.
    if (!std::exchange(isClick, false))
        return;
    sg->Play("AAA_Atk1");
    AudioManager::Play("Chest_Open");
}

void UIOpenChestSkill::OnEvent(const std::string& event)
{
    if (event != "text_Card")
        return;
    objcard->SetActive(true);
    uiCurrency->Set(Current<SkillPrize>().data);
    fx = ObjectPool::Spawn(fxOpen, objcard);
}

void UIOpenChestSkill::OnComplete(const std::string& clip)
{
    if (clip == "AAA_Born")
    {
        sg->Play("AAA_Idle", true);
        isClick = true;
    }
    else if (clip.starts_with("AAA_Atk"))
    {
        objOpen->SetActive(false);
        // This also unlocks `Back`, which ignores the player until the sign is active.
        objContinue->SetActive(true);
        sg->Play("AAA_Idle_Open", true);
    }
}

void UIOpenChestSkill::Back()
{
    if (objContinue->IsActive())
        Hide();
}

void UIOpenChestSkill::Settle()
{
    MainGameScene::S()->ShowFixed(this, true);
    Current<SkillPrize>().callback();
    sg.Despawn();
    fx.Despawn();
}
