/*
 * Expands a markup tree by mutual recursion: Expand handles one element, and Apply puts a file in
 * the place of an element that uses it. Children given to a template are expanded in the caller's
 * scope before Apply sees them, and slots then move them into position. A chain of Use records,
 * living on the call stack, tells which files are being expanded and which children still wait for
 * a slot. Scopes are copied when names are added, so parameters and loop variables do not leak
 * outwards.
 */
#include "engine/markup/Expansion.h"

#include "engine/markup/Expression.h"
#include "engine/markup/TemplateLibrary.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace
{
using Elements = std::vector<XmlElement>;

/// One use of a template that is being expanded.
struct Use
{
    const XmlElement* source;
    const Use* outer;
    /// The children that it was given and that no slot has taken yet.
    Elements* fillings;

    // Files are compared by address, along the whole chain of enclosing uses.
    bool IsInside(const XmlElement* file) const { return source == file || (outer && outer->IsInside(file)); }
};

void Expand(const XmlElement& source, const Parameters& parameters, const Use& use, Elements& out);
const XmlElement* TemplateOf(const XmlElement& source, const Parameters& parameters, const Use& use);
Parameters Inherit(XmlElement& call, const XmlElement& file, Parameters scope);

// Returns nullopt for an absent attribute, which callers tell apart from one that is present but
// empty.
std::optional<std::string> TakeAttribute(XmlElement& element, std::string_view name)
{
    const auto found = std::ranges::find(element.attributes, name, &XmlAttribute::name);
    if (found == element.attributes.end())
        return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

void SetAttribute(XmlElement& element, XmlAttribute attribute)
{
    // The new value replaces the old one, except for "component", which accumulates: "A" and then
    // "B" give "A B".
    const std::optional<std::string> old = TakeAttribute(element, attribute.name);
    if (old && attribute.name == "component")
        attribute.value = *old + ' ' + attribute.value;
    element.attributes.push_back(std::move(attribute));
}

/// Moves the attributes and children of `extras` to `element`.
void Merge(XmlElement& element, XmlElement extras)
{
    for (XmlAttribute& attribute : extras.attributes)
        SetAttribute(element, std::move(attribute));
    std::ranges::move(extras.children, std::back_inserter(element.children));
}

/// Moves the elements that pass the test out of the list.
template <class Predicate>
Elements Extract(Elements& elements, Predicate test)
{
    // The partition is stable because the order of siblings must survive both in what is taken and
    // in what stays. The test is negated so that the taken elements form the tail.
    const auto first = std::stable_partition(elements.begin(), elements.end(), std::not_fn(test));
    Elements taken(std::make_move_iterator(first), std::make_move_iterator(elements.end()));
    elements.erase(first, elements.end());
    return taken;
}

// Searches breadth first, the root included. For "a/b" it finds the nearest "a" and then looks for
// "b" from there; it does not go back to try another "a" if that fails.
XmlElement* FindById(XmlElement& root, std::string_view idPath)
{
    const size_t slash = idPath.find('/');
    std::vector<XmlElement*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i)
    {
        XmlElement& element = *queue[i];
        if (const XmlAttribute* id = element.Find("id"); id && id->value == idPath.substr(0, slash))
            return slash == idPath.npos ? &element : FindById(element, idPath.substr(slash + 1));
        for (XmlElement& child : element.children)
            queue.push_back(&child);
    }
    return nullptr;
}

bool Holds(const XmlElement& source, std::string_view condition, bool wanted, const Parameters& parameters)
{
    const XmlAttribute* test = source.Find(condition);
    // An absent condition holds. With n = 3, "${n > 2}" gives "true", which passes as `if` and
    // drops the element as `unless`.
    return !test || IsTrue(Substitute(test->value, parameters, test->where)) == wanted;
}

/// The element without its children and conditions, its parameters filled in.
XmlElement FillIn(const XmlElement& source, const Parameters& parameters, const XmlElement* usedTemplate)
{
    XmlElement element{.name = source.name, .where = source.where};
    if (!source.text.empty())
        source.Fail(fmt::format("<{}> cannot hold text", source.name));
    for (const auto& [name, text, where] : source.attributes)
    {
        if (name == "if" || name == "unless")
            continue;
        std::string value = Substitute(text, parameters, where);
        // An attribute that substitution leaves empty is dropped, as if it had not been written.
        // It is kept if it was written empty, or if the used template declares a parameter of that
        // name, since the empty value must then override the fallback.
        if (!value.empty() || text.empty() || (usedTemplate && usedTemplate->Find(name)))
            element.attributes.push_back({name, std::move(value), where});
    }
    return element;
}

void ExpandChildren(const XmlElement& source, const Parameters& parameters, const Use& use, Elements& out)
{
    for (const XmlElement& child : source.children)
        Expand(child, parameters, use, out);
}

// `loop` has its attributes filled in, while `source` still has the children to expand each time
// round. The parameters come by value, so the loop's variables end with it.
void Unroll(const XmlElement& loop, const XmlElement& source, Parameters parameters, const Use& use, Elements& out)
{
    loop.AllowOnly({"count", "each", "as", "index", "slot"});
    const auto list = loop.Get<std::string>("each");
    std::vector<std::string_view> words = Split(list, list.find(';') == list.npos ? ' ' : ';');
    std::erase(words, "");
    // Asks `source` and not `loop`, because FillIn drops an `each` that became empty. Such a list
    // means no rounds, not a missing count.
    const int count = source.Find("each") ? static_cast<int>(words.size()) : loop.Require<int>("count");
    const auto as = loop.Get<std::string>("as", "i");
    const std::vector<std::string_view> names = Split(as, ':');
    for (int i = 0; i < count; ++i)
    {
        parameters[loop.Get<std::string>("index", "index")] = std::to_string(i);
        // Without a list the item is the round's number. With as="id:n" and each="a:1 b:2", the
        // first round sets index = 0, id = a and n = 1. With a single name the item is not split,
        // so it may contain ":".
        const std::string item = words.empty() ? std::to_string(i) : std::string(Trim(words[i]));
        const std::vector<std::string_view> values =
            names.size() > 1 ? Split(item, ':') : std::vector<std::string_view>{item};
        if (values.size() != names.size())
            loop.Fail(fmt::format("\"{}\" does not match \"{}\"", item, as));
        for (size_t n = 0; n < names.size(); ++n)
            parameters[std::string(names[n])] = values[n];
        ExpandChildren(source, parameters, use, out);
    }
}

void FillSlot(const XmlElement& slot, const XmlElement& source, const Parameters& parameters, const Use& use,
              Elements& out)
{
    slot.AllowOnly({"name", "slot"});
    const auto name = slot.Get<std::string>("name");
    // Children without a `slot` attribute go to the slot without a name. They are moved out, so a
    // later slot of the same name finds nothing and shows its own children instead.
    Elements given = Extract(*use.fillings, [&](const XmlElement& e) { return e.Get<std::string>("slot") == name; });
    if (given.empty())
        ExpandChildren(source, parameters, use, out);
    for (XmlElement& element : given)
    {
        // The mark has done its work; left in place, it could be read again by another template
        // that receives this element as a child.
        TakeAttribute(element, "slot");
        out.push_back(std::move(element));
    }
}

/// The one element that a file stands for, given the attributes and expanded children of `call`.
XmlElement Apply(const XmlElement& file, XmlElement call, const Use* outer)
{
    // Stops endless recursion when a file is reached again through its own expansion.
    if (outer && outer->IsInside(&file))
        call.Fail(fmt::format("{} includes itself", file.where.file));

    // A plain file that only uses a template is a preset of it, and passes everything on.
    const bool isTemplate = file.name == "Template";
    // A preset has no fillings of its own to hand out, so slots written in it show their fallback
    // children.
    Elements none;
    if (const Use preset{&file, outer, &none};
        const XmlElement* base = isTemplate ? nullptr : TemplateOf(file, {}, preset))
    {
        XmlElement merged = FillIn(file, {}, base);
        if (file.name == "Include")
            TakeAttribute(merged, "src");
        ExpandChildren(file, Inherit(merged, *base, {}), preset, merged.children);
        // Merged last, so the caller's attributes override the preset's and its children follow
        // the preset's. They keep their slot marks for the base to place.
        Merge(merged, std::move(call));
        return Apply(*base, std::move(merged), &preset);
    }

    Parameters parameters;
    if (isTemplate)
        for (const auto& [name, fallback, where] : file.attributes)
        {
            // Parameters are taken out of the call, so the attributes that remain are the ones
            // meant for the resulting element.
            const std::optional<std::string> given = TakeAttribute(call, name);
            if (!given && (fallback == "?" || fallback == "^"))
                call.Fail(fmt::format("{} needs the parameter \"{}\"", file.where.file, name));
            // Fallbacks are filled in order and can use the parameters declared before them: a="2"
            // b="${a * 3}" gives b = 6.
            parameters[name] = given ? *given : Substitute(fallback, parameters, where);
        }

    // Set elements are removed before the slots are filled, or they would be placed as content.
    // They are applied at the end, when their targets exist, including those that came from the
    // caller.
    Elements edits = Extract(call.children, [](const XmlElement& child) { return child.name == "Set"; });
    const Use use{&file, outer, &call.children};
    // A Template element is only a wrapper, so its children are expanded; any other top element is
    // expanded itself. Conditions may choose between several children as long as exactly one
    // remains.
    Elements result;
    (isTemplate ? ExpandChildren : Expand)(file, parameters, use, result);
    if (result.size() != 1)
        file.Fail("a file must stand for exactly one element");

    // What no slot took is still in the list. A child that names a slot is an error; the others
    // are appended to the resulting element.
    for (const XmlElement& unplaced : call.children)
        if (const XmlAttribute* slot = unplaced.Find("slot"))
            slot->where.Fail(fmt::format("{} has no slot \"{}\"", file.where.file, slot->value));
    Merge(result[0], std::move(call));

    for (XmlElement& edit : edits)
    {
        XmlElement* target = FindById(result[0], edit.Require<std::string>("target"));
        if (!target)
            edit.Fail(fmt::format("{} has no such target", file.where.file));
        TakeAttribute(edit, "target");
        Merge(*target, std::move(edit));
    }
    return std::move(result[0]);
}

/// The file that an element stands for, if it is the use of a template.
const XmlElement* TemplateOf(const XmlElement& source, const Parameters& parameters, const Use& use)
{
    if (source.name != "Include")
    {
        // Inside a kit template, its own name means the component class of that name.
        const XmlElement* file = TemplateLibrary::S()->KitSource(source.name);
        return file && !use.IsInside(file) ? file : nullptr;
    }
    // The path may itself contain parameters. A file that includes itself is not filtered out
    // here, as a kit name is, but rejected in Apply.
    const std::string path = Substitute(source.Require<std::string>("src"), parameters, source.where);
    const XmlElement* file = TemplateLibrary::S()->Source(path);
    if (!file)
        source.Fail(fmt::format("there is no template \"{}\"", path));
    return file;
}

/// Fills in the parameters of `call` that `file` inherits ("^"), and gives the scope in which its children see them.
Parameters Inherit(XmlElement& call, const XmlElement& file, Parameters scope)
{
    // If `file` declares size="^" and the scope has size = 4, a call without a size gets size="4",
    // while one with size="6" makes its children see 6. If neither gives a value, Apply reports
    // the missing parameter.
    for (const auto& [name, fallback, where] : file.attributes)
    {
        if (fallback != "^")
            continue;
        if (const XmlAttribute* given = call.Find(name))
            scope[name] = given->value;
        else if (scope.contains(name))
            call.attributes.push_back({name, scope[name], call.where});
    }
    return scope;
}

void Expand(const XmlElement& source, const Parameters& parameters, const Use& use, Elements& out)
{
    // Tested before anything else, so a dropped element may mention unknown parameters or
    // templates without failing.
    if (!Holds(source, "if", true, parameters) || !Holds(source, "unless", false, parameters))
        return;
    const XmlElement* file = TemplateOf(source, parameters, use);
    XmlElement element = FillIn(source, parameters, file);

    if (source.name != "Repeat" && source.name != "Slot" && source.name != "Group")
    {
        // The children belong to the caller: they see its parameters, plus the inherited ones, and
        // a Slot among them draws on the caller's fillings.
        ExpandChildren(source, file ? Inherit(element, *file, parameters) : parameters, use, element.children);
        if (source.name == "Include")
            TakeAttribute(element, "src");
        out.push_back(file ? Apply(*file, std::move(element), &use) : std::move(element));
        return;
    }

    // Remembers where this element's output begins, so that its slot can be passed on to
    // everything it produced. A Group with slot="x" and two children marks both, replacing any
    // slot of their own.
    const size_t first = out.size();
    if (source.name == "Repeat")
        Unroll(element, source, parameters, use, out);
    else if (source.name == "Slot")
        FillSlot(element, source, parameters, use, out);
    else
    {
        element.AllowOnly({"slot"});
        ExpandChildren(source, parameters, use, out);
    }
    if (const XmlAttribute* slot = element.Find("slot"))
        for (size_t i = first; i < out.size(); ++i)
            SetAttribute(out[i], *slot);
}
} // namespace

XmlElement ExpandMarkup(const XmlElement& source)
{
    // The top file is applied like a template that was given no attributes and no children.
    return Apply(source, {.where = source.where}, nullptr);
}
