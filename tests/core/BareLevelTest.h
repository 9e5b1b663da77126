#pragma once

#include "core/events/EventBus.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "playerdata/DatasaveManager.h"
#include "support/GameTest.h"

/// A new player in a level that has its services and screens but no restaurant.
class BareLevelTest : public GameTest
{
protected:
    BareLevelTest()
    {
        game.Frames(2);
        Scene::S()->Load("BareLevel");
        game.Frames(2);
        PostEvent(EventID::StartGameSuccess);
    }

    static Node* Find(std::string_view id) { return Scene::S()->Root()->Find(id); }
    static Node* OnScreen(std::string_view markup) { return NodeTemplate::Parse(markup).Instantiate(Find("hud")); }
    static Node* OnFloor(std::string_view markup) { return NodeTemplate::Parse(markup).Instantiate(Find("floor")); }
};
