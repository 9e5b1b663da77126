#pragma once

#include "core/types/GameMode.h"
#include "engine/scene/Component.h"
#include "platform/services/SignInService.h"

class UIWaitting;
struct UserDataCloud;
struct VersionCloud;

/// The root of a run: starts the data and the services, restores a newer cloud save, and holds the game mode.
class GameManager : public Component, public SceneInstance<GameManager>
{
public:
    void Bind(Binder& binder) override;

    /// Drops every tick, bus listener, tutorial action, timed routine and tween: the step before a scene switch.
    void KillAll();
    /// Replaces whatever is in play with the saved level, at once.
    void Active();
    /// "Zone{zone}_{level}" of the user record.
    static std::string SavedLevelScene();

    GameMode Mode = GameMode::Normal;
    /// Whether the pack offer is still due in this launch.
    bool IsShowPackage = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void GetVersion();
    void OnLoginHandler(const LoginData* data);
    void OnGetVersionHandle(const VersionCloud* version);
    void OnGetUserDataCloud(const UserDataCloud* snapshot);
    void SetWaiting(bool waiting);

    Ref<UIWaitting> Waitting;
    bool isCloud = true;
    std::optional<LoginData> login;
};
