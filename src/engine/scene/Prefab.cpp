/*
 * Turns resource paths or markup text into handles on parsed elements held by the template
 * library, and builds nodes from them. A handle without an element is a valid empty template,
 * which yields null instead of a node.
 */
#include "engine/scene/Prefab.h"

#include "engine/markup/SceneBuilder.h"
#include "engine/markup/TemplateLibrary.h"
#include "platform/Errors.h"

NodeTemplate NodeTemplate::Load(std::string_view path)
{
    NodeTemplate loaded;
    loaded.element = TemplateLibrary::S()->Find(path);
    return loaded;
}

bool NodeTemplate::Exists(std::string_view path)
{
    return TemplateLibrary::S()->Exists(path);
}

NodeTemplate NodeTemplate::Parse(std::string_view markup, std::string_view file)
{
    NodeTemplate parsed;
    parsed.element = TemplateLibrary::S()->Add(ParseXml(markup, file));
    return parsed;
}

std::vector<std::string> NodeTemplate::All()
{
    return TemplateLibrary::S()->StandalonePaths();
}

Node* NodeTemplate::Instantiate(Node* parent) const
{
    if (!element)
        return nullptr;
    // The copy is built detached, with the parent's layer or 0, and wakes only once `SetParent`
    // has put the finished tree in place.
    Node* copy = BuildDetached(parent ? parent->layer : 0).release();
    copy->SetParent(parent);
    return copy;
}

std::unique_ptr<Node> NodeTemplate::BuildDetached(int layer) const
{
    return element ? SceneBuilder::Build(*element, layer) : nullptr;
}

void FailMissingComponent(const NodeTemplate& source, const char* where)
{
    source.Markup()->Fail(std::string("the top element lacks the component T of ") + where);
}

// On failure `value` keeps what it held.
bool ParseValue(std::string_view path, NodeTemplate& value)
{
    const NodeTemplate loaded = NodeTemplate::Load(path);
    if (loaded)
        value = loaded;
    return static_cast<bool>(loaded);
}
