/*
 * Maps resource paths to markup files, parses each file on first use and keeps both the parsed and
 * the expanded form. `Find` goes through `Source` to `ReadFile`, then through `Add` to the
 * expansion. The containers never move their elements, so the pointers handed out stay good as
 * long as the library, and the parsed element's address can serve as a key.
 */
#include "engine/markup/TemplateLibrary.h"

#include "engine/markup/Expansion.h"
#include "platform/Content.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr std::string_view extension = ".xml";

struct Shelf
{
    std::string_view prefix;
    std::string_view folder;
};
constexpr Shelf shelves[] = {{"Scenes/", "scenes/"}, {"Views/", "views/"}, {"Prefabs/", "prefabs/"}};

// "Views/Menu" gives "views/Menu.xml". A path without a known prefix is a prefab, so "Door" and
// "Prefabs/Door" lead to the same file.
std::string FileOf(std::string_view path)
{
    // Rigs are no nodes, but they share templates in the same way.
    if (constexpr std::string_view rigs = "Skeletons/"; path.starts_with(rigs))
        return std::string("skeletons/").append(path.substr(rigs.size())).append(extension);
    for (const auto& [prefix, folder] : shelves)
        if (path.starts_with(prefix))
            return std::string(folder).append(path.substr(prefix.size())).append(extension);
    return std::string("prefabs/").append(path).append(extension);
}

// Cuts the first `first` characters and the extension: "prefabs/Door.xml" with 8 gives "Door".
std::string Between(const std::string& file, size_t first)
{
    return file.substr(first, file.size() - first - extension.size());
}
} // namespace

TemplateLibrary::TemplateLibrary()
{
    // Kit templates go by their bare file name, so two files of the same name in different folders
    // would clash.
    for (const std::string& file : Content::List("prefabs/kit", extension))
        if (const auto [entry, added] = kitFiles.emplace(Between(file, file.rfind('/') + 1), file); !added)
            SourceLine{file, 1}.Fail("the kit already has " + entry->second);
}

bool TemplateLibrary::Exists(std::string_view path) const
{
    return Content::Exists(FileOf(path));
}

const XmlElement* TemplateLibrary::Find(std::string_view path)
{
    if (const auto known = byPath.find(path); known != byPath.end())
        return known->second;
    const XmlElement* source = Source(path);
    if (!source)
        return nullptr;
    // Keyed by source, so that two paths to one file share one expansion. If the expansion throws,
    // the entry stays null and the next call tries again.
    if (!bySource[source])
        bySource[source] = Add(*source);
    return byPath[std::string(path)] = bySource[source];
}

// Expands anew at each call, even for the same source; `Find` is what shares results.
const XmlElement* TemplateLibrary::Add(const XmlElement& source)
{
    return &expanded.emplace_back(ExpandMarkup(source));
}

std::vector<std::string> TemplateLibrary::StandalonePaths()
{
    std::vector<std::string> paths;
    for (const std::string& file : Files())
        if (std::optional<std::string> path = StandalonePath(file))
            paths.push_back(std::move(*path));
    return paths;
}

std::vector<std::string> TemplateLibrary::Files() const
{
    std::vector<std::string> files;
    for (const auto& [prefix, folder] : shelves)
        std::ranges::move(Content::List(folder, extension), std::back_inserter(files));
    return files;
}

// A file that does not stand alone is still parsed and kept by the check itself.
void TemplateLibrary::ReadAhead(const std::string& file)
{
    if (const std::optional<std::string> path = StandalonePath(file))
        Find(*path);
}

std::optional<std::string> TemplateLibrary::StandalonePath(const std::string& file)
{
    // A template is checked where it is used: on its own it may lack the actions and children it expects.
    const XmlElement* source = ReadFile(file);
    if (!source || source->name == "Template" || file.starts_with("prefabs/kit/"))
        return std::nullopt;
    // The reverse of `FileOf`: "prefabs/Door.xml" becomes "Prefabs/Door".
    for (const auto& [prefix, folder] : shelves)
        if (file.starts_with(folder))
            return std::string(prefix) + Between(file, folder.size());
    return std::nullopt;
}

const XmlElement* TemplateLibrary::Source(std::string_view path)
{
    return ReadFile(FileOf(path));
}

const XmlElement* TemplateLibrary::KitSource(std::string_view tag)
{
    const auto found = kitFiles.find(tag);
    return found == kitFiles.end() ? nullptr : ReadFile(found->second);
}

// A missing file gives null and is not remembered, so a later call looks again. A malformed one
// throws before anything is stored.
const XmlElement* TemplateLibrary::ReadFile(const std::string& file)
{
    if (const auto known = sources.find(file); known != sources.end())
        return &known->second;
    return Content::Exists(file) ? &sources.emplace(file, LoadXml(file)).first->second : nullptr;
}
