#pragma once

#include "core/types/FloorTypes.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"

class Human;
class UIChat;

/// Lets an actor say a line now and then.
class ChatHuman : public Component
{
public:
    /// The line that everybody says while `Skill` is set.
    static constexpr int skillLine = 100;
    static std::string Term(ChatType type, int line);

    /// Set by a skill that puts its own words in everybody's mouth.
    bool Skill = false;
    /// Suppresses ordinary lines.
    bool ChatStop = false;

    /// An ordinary line, if the actor is in view, has been quiet long enough and the level has room for a bubble.
    void Show(ChatType type);
    /// Whether the actor is in view and has been quiet long enough; if so, its cooldown starts.
    bool CheckShowChat();

    /// These three show at once.
    void SetChat(std::string text);
    void ShowChatSkill(int special, bool myself);
    void ShowChatIncreaseProfit(int special, int dish, float value);

    void Hide() { ui.Despawn(); }
    /// Hides the bubble and ends the cooldown.
    void StopChat();
    void Flip(int sign);
    /// Where the bubble stands, over the head.
    Node* BubblePlace() const { return posUi; }

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override;

private:
    Routine Cooldown();

    Ref<Human> human;
    Ref<Node> posUi;
    Prefab<UIChat> uiPrb;
    /// The bubble is not mirrored with the actor.
    bool isFixed = false;
    bool isShowChat = true;
    RoutineHandle cdtChatHandle;
    PooledRef<UIChat> ui;
};
