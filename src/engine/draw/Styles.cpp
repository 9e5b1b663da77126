/*
 * Reads styles.xml into a flat list whose entries already carry what they inherit, and searches it
 * by tag and name.
 */
#include "engine/draw/Styles.h"

#include "engine/markup/Xml.h"
#include "platform/PerRun.h"

#include <algorithm>

namespace
{
/// Every entry holds the attributes of its base after its own.
struct Styles : PerRun<Styles>
{
    std::vector<XmlElement> entries;

    Styles()
    {
        for (XmlElement& entry : LoadXml("styles.xml").children)
        {
            if (const XmlAttribute* name = entry.Find("base"))
            {
                // Only finished entries are searched, so a base must stand earlier in the file,
                // under the same tag. It already holds what it inherits, so one copy serves a
                // longer chain.
                const XmlElement* base = Find(entry.name, name->value);
                if (!base)
                    name->FailUnreadable();
                entry.attributes.insert(entry.attributes.end(), base->attributes.begin(), base->attributes.end());
            }
            entries.push_back(std::move(entry));
        }
    }

    const XmlElement* Find(std::string_view kind, std::string_view name) const
    {
        const auto found = std::ranges::find_if(entries, [&](const XmlElement& entry) {
            return entry.name == kind && entry.Require<std::string>("name") == name;
        });
        // The list grows only in the constructor, so no later growth moves what this points to.
        return found == entries.end() ? nullptr : &*found;
    }
};
} // namespace

const XmlElement* FindStyle(std::string_view kind, std::string_view name)
{
    return Styles::S()->Find(kind, name);
}
