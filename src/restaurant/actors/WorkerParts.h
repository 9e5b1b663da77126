#pragma once

#include "engine/scene/ObjectPool.h"

class Canvas;
class Draggable;
class Droppable;
class DropReceiver;
class Image;
class Selectable;
class SortingGroup;
class Text;
class Worker;

/// Lifts a worker above the shade of a tutorial or a drag.
class HighlightHuman : public Component
{
public:
    ::Canvas* Canvas() const { return canvas; }
    void Enable(bool value);
    void Bind(Binder& binder) override;

private:
    Ref<SortingGroup> content;
    Ref<::Canvas> canvas;
};

/// A worker's level badge, and its ways of gaining a level. Levels count from 0 and are shown from 1.
class LevelHuman : public Component
{
public:
    void Set(int level);
    void Active(bool shown);
    /// One level up, after a merge.
    void Up();
    /// Up to that level, unless it is there already.
    void Recruit(int level);
    void EffLevelUp();

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override { effect.Despawn(); }

private:
    Ref<Worker> worker;
    Ref<Node> objLevel;
    Ref<Text> txtLevel;
    Prefab<> effLevelUp;
    PooledRef<Node> effect;
};

/// Switches what the finger can do with a worker.
class LeanHuman : public Component
{
public:
    void EnableSelect(bool value);
    void EnableDrag(bool value);
    /// Whether it reports where it is released.
    void EnableDropable(bool value);
    /// Whether another worker can be dropped on it.
    void EnableDrop(bool value);

    void Bind(Binder& binder) override;

private:
    Ref<Draggable> drag;
    Ref<Selectable> select;
    Ref<Droppable> dropable;
    Ref<DropReceiver> drop;
};

/// The icon over a special worker whose skill is ready.
class SkillHuman : public Component
{
public:
    bool IsActive() const;
    void Enable();
    void Disable();
    /// The worker was tapped: plays the skill if it is ready.
    void Active();

    /// The name of a special's picture in the atlas "SkillSpecial".
    static std::string IconName(int special);

    void Bind(Binder& binder) override;

private:
    Ref<Worker> worker;
    Ref<Node> objSkill;
    Ref<Image> imgSkill;
    Ref<LeanHuman> leanHuman;
};
