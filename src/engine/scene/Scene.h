#pragma once

#include "engine/scene/Node.h"
#include "platform/PerRun.h"

#include <array>

/// A scene that is being loaded behind the one in play. It replaces that one once activation is allowed.
struct SceneLoad
{
    std::string name;
    bool allowActivation = true;
    bool done = false;
};

/// The tree of all nodes: the scene in play, and what is kept across scenes.
class Scene : public PerRun<Scene>
{
public:
    Scene();
    ~Scene();

    /// Empty until the first scene has loaded.
    const std::string& Name() const { return name; }
    /// The parent of the scene's top nodes.
    Node* Root() const { return sceneRoot; }
    /// The parent of the nodes that outlive scenes.
    Node* KeptRoot() const { return keptRoot; }
    /// Everything: the scene first, then what is kept.
    Node* World() const { return world.get(); }
    /// Moves a node out of the scene, so that it lasts until the run ends.
    void KeepAcrossScenes(Node* node);

    static bool Exists(std::string_view sceneName);
    /// Replaces the scene at the end of the frame, and abandons any background load. The old scene is destroyed
    /// before the new one wakes. An unknown name logs an error.
    void Load(std::string sceneName);
    /// Reads the scene now and swaps it in at the end of the first frame in which its activation is allowed.
    std::shared_ptr<SceneLoad> LoadAsync(std::string sceneName);

    /// True while the old scene, or the run, is being destroyed: hooks must create nothing then.
    bool IsUnloading() const { return unloading; }
    /// How many scenes have come in so far.
    unsigned Loads() const { return loads; }
    /// The scene came in at the end of the last frame, and none of its components has started: what it shows now is
    /// not what it will show.
    bool IsStarting() const { return starting; }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void Enlist(Component* component);
    void StartNewComponents();
    void Run(Phase phase);
    void FinishFrame();
    void DestroyDoomed();
    void DestroyNow(Node* node);
    void DestroyChildren(Node* root);
    void SwapScene();
    void NotifyPause(bool paused);
    void NotifyQuit();
    void Shutdown();

    std::string name;
    std::unique_ptr<Node> world;
    Node* sceneRoot = nullptr;
    Node* keptRoot = nullptr;
    std::shared_ptr<SceneLoad> pending;
    bool unloading = false;
    unsigned loads = 0;
    bool starting = false;

    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, static_cast<size_t>(Phase::Count)> updating;
    /// Counts the listed components that have stopped; each list remembers the count at which it was last swept.
    unsigned drops = 0;
    std::array<unsigned, static_cast<size_t>(Phase::Count)> swept{};
    std::vector<Ref<Node>> doomed;
    /// Removed components, kept until the frame ends because one of their methods may still be running.
    std::vector<std::unique_ptr<Component>> removed;
};
