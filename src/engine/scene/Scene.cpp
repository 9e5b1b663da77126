/*
 * Owns the node tree and drives its components through each frame: starting new ones, updating
 * them phase by phase, then destroying what was doomed and swapping in a pending scene. Components
 * enter through `Enlist` and are held by references that may turn empty, so each walk checks them
 * first. Hooks can add, stop or destroy things at nearly any point, which is why lists are
 * detached or copied before they are walked.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Prefab.h"
#include "platform/Log.h"

namespace
{
std::string PathOf(std::string_view sceneName)
{
    return "Scenes/" + std::string(sceneName);
}

std::vector<Ref<Component>> AllComponents(const Node* root)
{
    return root->GetAllInChildren<Component>(Search::IncludeInactive);
}
} // namespace

Scene::Scene() : world(new Node)
{
    world->activeInScene = true;
    sceneRoot = world->AddChild();
    keptRoot = world->AddChild();
}

Scene::~Scene() = default;

void Scene::KeepAcrossScenes(Node* node)
{
    node->SetParent(keptRoot, Keep::WorldPosition);
}

bool Scene::Exists(std::string_view sceneName)
{
    return NodeTemplate::Exists(PathOf(sceneName));
}

void Scene::Load(std::string sceneName)
{
    LoadAsync(std::move(sceneName));
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string sceneName)
{
    auto load = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(sceneName)});
    if (!NodeTemplate::Load(PathOf(load->name)))
    {
        Log::Error("There is no scene \"{}\"", load->name);
        load->done = true;
        return load;
    }
    // Whoever waits for an abandoned load must not wait for ever.
    if (pending)
        pending->done = true;
    return pending = load;
}

void Scene::Enlist(Component* component)
{
    if (!component->started)
        unstarted.emplace_back(component);
    const Phase phase = component->UpdatePhase();
    // `listed` stays set until a sweep in `Run` finds the component stopped, so one that stops and
    // resumes before that is not updated twice.
    if (phase != Phase::Never && !std::exchange(component->listed, true))
        updating[static_cast<size_t>(phase)].emplace_back(component);
}

void Scene::StartNewComponents()
{
    starting = false;
    // `OnStart` may enlist more components. They go into the fresh list and start in this same
    // call.
    while (!unstarted.empty())
        for (const Ref<Component>& component : std::exchange(unstarted, {}))
            if (component && component->live && !std::exchange(component->started, true))
                component->OnStart();
}

void Scene::Run(Phase phase)
{
    std::vector<Ref<Component>>& list = updating[static_cast<size_t>(phase)];
    // Only a component that has stopped leaves the list, so while none has, there is nothing to take out. One that
    // was deleted without stopping is passed over below until the next sweep.
    if (unsigned& seen = swept[static_cast<size_t>(phase)]; seen != drops)
    {
        seen = drops;
        std::erase_if(
            list, [](const Ref<Component>& component) { return !component || !(component->listed = component->live); });
    }
    // The count is fixed up front, so components added by an update wait for the next run of this
    // phase. Indexing stays valid when such an addition makes the list reallocate.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i]; component && component->live && component->started)
            component->OnUpdate();
}

void Scene::FinishFrame()
{
    // Doomed nodes go first, while their own scene is still in play.
    DestroyDoomed();
    if (pending && pending->allowActivation)
        SwapScene();
    removed.clear();
}

void Scene::DestroyDoomed()
{
    while (!doomed.empty())
        for (const Ref<Node>& node : std::exchange(doomed, {}))
            if (node)
                DestroyNow(node);
}

void Scene::DestroyNow(Node* node)
{
    node->SetActive(false);
    // The whole branch retires before any of it is deleted; a reference is checked because an
    // earlier hook may have removed its component.
    for (const Ref<Component>& component : AllComponents(node))
        if (component)
            component->Retire();
    node->Unlink();
    delete node;
}

void Scene::DestroyChildren(Node* root)
{
    // Every hook runs before anything is deleted, so the objects of a scene can still reach each other in them.
    root->SetActive(false);
    for (const Ref<Component>& component : AllComponents(root))
        if (component)
            component->Retire();
    while (root->ChildCount() > 0)
        DestroyNow(root->Child(root->ChildCount() - 1));
    // The root itself survives and must be active again for the next scene's nodes to wake under
    // it.
    root->SetActive(true);
}

void Scene::SwapScene()
{
    // `pending` is emptied before any hook runs, so a load requested during the swap is kept for a
    // later frame.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
    unloading = true;
    DestroyChildren(sceneRoot);
    unloading = false;

    name = load->name;
    ++loads;
    starting = true;
    Log::Info("Scene {}", name);
    load->done = true;
    // Instantiating comes last: components that wake here already see the new name and count, and
    // may create nodes.
    NodeTemplate::Load(PathOf(name)).Instantiate();
}

void Scene::NotifyPause(bool paused)
{
    for (const Ref<Component>& component : AllComponents(World()))
        if (component && component->woken)
            component->OnAppPause(paused);
}

void Scene::NotifyQuit()
{
    for (const Ref<Component>& component : AllComponents(World()))
        if (component && component->woken)
            component->OnAppQuit();
}

void Scene::Shutdown()
{
    // The flag is never lowered again here. Kept nodes go after the scene, so the scene's hooks
    // can still reach them.
    unloading = true;
    pending = nullptr;
    DestroyChildren(sceneRoot);
    DestroyChildren(keptRoot);
    removed.clear();
}
