/*
 * Does the part of MonoSingleton that needs no template: it makes the home of a new manager under
 * the scene's kept root, and gives the world node that is searched first.
 */
#include "core/base/MonoSingleton.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Scene.h"

Node* SingletonBase::MakeNode(const std::type_info& type)
{
    const std::string& name = ComponentRegistry::NameOf(type);
    Node* kept = Scene::S()->KeptRoot();
    const NodeTemplate source = NodeTemplate::Load(name);
    // The template may already carry the component; FindOrCreate adds one only if it does not.
    Node* home = source ? source.Instantiate(kept) : kept->AddChild();
    home->id = name;
    return home;
}

Node* SingletonBase::World()
{
    return Scene::S()->World();
}
