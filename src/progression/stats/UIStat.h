#pragma once

#include "core/types/FloorTypes.h"
#include "core/types/Stat.h"
#include "engine/scene/Component.h"

class Image;
class Text;

NAMED_ENUM(StatNormalType, Cooking, Order, Move, Working);

/// A row that shows one figure of a worker or of a special character.
class UIStat : public Component
{
public:
    /// `rank` is a worker's level, or a special character's stars.
    virtual void Set(HumanType kind, int rank, int special);
    void SetIcon(std::string_view atlas, std::string_view name);
    void SetTitle(std::string term);
    /// As percentages: 1 is "100%".
    void SetValue(float value);
    void SetValue(float from, float to);

    void Bind(Binder& binder) override;

protected:
    int star = 0;
    int id = -1;

private:
    Ref<Image> imgIcon;
    Ref<Text> txtValue;
    Ref<Text> txtTitle;
};

/// One speed of a plain worker at its level.
class UIStatNormal : public UIStat
{
public:
    void Set(HumanType kind, int rank, int special) override;
    void Bind(Binder& binder) override;

protected:
    using UIStat::SetValue;
    virtual void SetValue();

    StatNormalType type{};
};

/// One speed of a special character, with what its stars add.
class UIStatSpecial : public UIStatNormal
{
protected:
    void SetValue() override;
};

/// A row whose icon and texts are those of its markup.
class UIStatSkill : public UIStat
{
};

/// The label of the profit multiplier, shown while that is above 1.
class UIStatProfit : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void OnStart() override { Refresh(); }

private:
    void OnChangeStat(Stat stat);
    void Refresh();

    Ref<Text> txtAllProfit;
};
