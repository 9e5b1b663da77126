#pragma once

#include "engine/scene/ObjectPool.h"

class Human;
class Skeleton;
class Text;
class TimeSpan;

/// The living portrait of a worker, dressed for its level, or of a special character.
class UIHuman : public Component
{
public:
    void Set(Human* human);
    void Set(int special);

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override;

private:
    void Load(const std::string& path);

    /// The figure stands here, at its native size.
    Ref<Node> content;
    Ref<Text> txtLevel;
    PooledRef<Skeleton> sg;
};

/// A small countdown label.
class UITimeHuman : public Component
{
public:
    void Show();
    void Hide();
    void UpdateTime(TimeSpan left);

    void Bind(Binder& binder) override;

private:
    Ref<Text> textTime;
};
