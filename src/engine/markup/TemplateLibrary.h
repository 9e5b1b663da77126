#pragma once

#include "engine/markup/Xml.h"
#include "platform/PerRun.h"

#include <deque>
#include <map>
#include <optional>

/// Reads each markup file once and keeps it with its includes, parameters and loops expanded.
class TemplateLibrary : public PerRun<TemplateLibrary>
{
public:
    TemplateLibrary();

    bool Exists(std::string_view path) const;
    /// The expanded markup at a resource path, or none.
    const XmlElement* Find(std::string_view path);
    /// Expands markup that has no file, and keeps it.
    const XmlElement* Add(const XmlElement& source);
    std::vector<std::string> StandalonePaths();
    /// Every markup file, to read ahead of its first use.
    std::vector<std::string> Files() const;
    /// Reads a file, and expands it where it stands alone, as its first use would.
    void ReadAhead(const std::string& file);

    /// The file at a resource path as it was written, or none.
    const XmlElement* Source(std::string_view path);
    /// The same for the kit's template of that name.
    const XmlElement* KitSource(std::string_view tag);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const XmlElement* ReadFile(const std::string& file);
    /// The path of a file that stands alone, or none.
    std::optional<std::string> StandalonePath(const std::string& file);

    ByName<std::string> kitFiles;
    ByName<XmlElement> sources;
    ByName<const XmlElement*> byPath;
    std::map<const XmlElement*, const XmlElement*> bySource;
    std::deque<XmlElement> expanded;
};
