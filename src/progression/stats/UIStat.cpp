/*
 * Writes the speeds and the profit multiplier of the staff into labels. Set stores the rank and
 * the character's id first; UIStatNormal then picks icon and title and calls the virtual
 * SetValue(), which UIStatSpecial replaces with a sum over its stars. The profit label stands
 * apart from these rows and refreshes itself on start, when the food profit changes and when the
 * language does.
 */
#include "progression/stats/UIStat.h"

#include "core/app/DataliveManager.h"
#include "core/events/EventBus.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "restaurant/registries/DictionaryStat.h"

void UIStat::Set(HumanType, int rank, int special)
{
    star = rank;
    id = special;
}

void UIStat::SetIcon(std::string_view atlas, std::string_view name)
{
    imgIcon->sprite = LoadSprite(atlas, name);
    imgIcon->SetNativeSize();
}

void UIStat::SetTitle(std::string term)
{
    txtTitle->SetTerm(std::move(term));
}

void UIStat::SetValue(float value)
{
    // 0.125 is written as "12.5%", and 1.5 as "150%" without idle decimals.
    txtValue->SetText(Format("{0:0.##}%", value * 100));
}

void UIStat::SetValue(float from, float to)
{
    txtValue->SetText(Format("{0:0.##}% --> {1:0.##}%", from * 100, to * 100));
}

void UIStat::Bind(Binder& binder)
{
    BIND(imgIcon);
    BIND(txtValue);
    BIND(txtTitle);
}

void UIStatNormal::Set(HumanType kind, int rank, int special)
{
    // Has to run first, since SetValue() below works from star and id.
    UIStat::Set(kind, rank, special);
    SetIcon("ItemInfor", EnumName(type));
    SetTitle(fmt::format("{} Speed", type));
    SetValue();
}

void UIStatNormal::SetValue()
{
    // With a gain of 0.05 per level, star 3 gives 0.05 * 3 + 1 = 1.15, shown as "115%". For
    // Working no branch applies and the text stays as it was.
    const GameConfig& config = DataManager::Live->GameConfig;
    if (type == StatNormalType::Cooking)
        SetValue(config.UpCookingSpeed * star + 1);
    else if (type == StatNormalType::Order)
        SetValue(config.UpOrderSpeed * star + 1);
    else if (type == StatNormalType::Move)
        SetValue(config.UpMoveSpeed * star + 1);
}

void UIStatNormal::Bind(Binder& binder)
{
    UIStat::Bind(binder);
    BIND_REQUIRED(type);
}

void UIStatSpecial::SetValue()
{
    // Other types leave the text alone and skip the lookup of the character.
    if (type != StatNormalType::Move && type != StatNormalType::Working)
        return;
    const SpecialEntity* entity = &DataManager::Base->Special.Dictionary.At(id);
    const bool moving = type == StatNormalType::Move;
    float speed = moving ? entity->MoveSpeed : entity->CookingSpeed;
    // Adds up the stars earned, and stops at the end of the table if star is larger. With a base
    // of 1, a first star of 0.1 MoveSpeed and a second of 0.2 MoveWorkSpeed, two stars give 1.3
    // for Move but 1.2 for Working.
    for (int i = 0; i < star && i < std::ssize(entity->Star); ++i)
    {
        const SkillData& gain = entity->Star[i].Skill;
        if (gain.Skill == Skill::MoveWorkSpeed || gain.Skill == (moving ? Skill::MoveSpeed : Skill::WorkSpeed))
            speed += gain.Value;
    }
    // The class name is needed, because the SetValue() declared in this class hides the overloads
    // that take a number.
    UIStat::SetValue(speed);
}

void UIStatProfit::OnWake()
{
    txtAllProfit->SetActive(false);
    RegisterListener(EventID::ChangeStat, {this, &UIStatProfit::OnChangeStat});
    Localization::S()->languageChanged.AddListener({this, &UIStatProfit::Refresh});
}

void UIStatProfit::OnChangeStat(Stat stat)
{
    if (stat == Stat::FoodProfit)
        Refresh();
}

void UIStatProfit::Refresh()
{
    const float profit = DictionaryStat::S()->Get(Stat::FoodProfit);
    txtAllProfit->SetText(Format("x{0:0.##}", profit));
    txtAllProfit->SetActive(profit > 1);
}

void UIStatProfit::Bind(Binder& binder)
{
    BIND(txtAllProfit);
}

REGISTER_COMPONENT(UIStatNormal);
REGISTER_COMPONENT(UIStatSpecial);
REGISTER_COMPONENT(UIStatSkill);
REGISTER_COMPONENT(UIStatProfit);
