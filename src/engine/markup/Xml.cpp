/*
 * Parses markup with pugixml and copies it into elements that own their strings and know their
 * lines. `Reader` notes the line ends, parses its own copy of the text and converts the result
 * recursively. Failures found here or later by users of the elements end in `SourceLine::Fail`,
 * which puts file and line before the message.
 */
#include "engine/markup/Xml.h"

#include "platform/Content.h"
#include "platform/Errors.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace
{
class Reader
{
public:
    Reader(std::string_view markup, std::string_view fileName) : buffer(markup)
    {
        // Keeps one copy of each file name for good, since every `SourceLine` only views it; a set
        // does not move its entries.
        static std::set<std::string, std::less<>> fileNames;
        file = *fileNames.emplace(fileName).first;
        for (size_t at = 0; (at = markup.find('\n', at)) != markup.npos; ++at)
            lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }

    XmlElement Read()
    {
        // Parsed in place, so that the address of a name tells its line.
        pugi::xml_document document;
        // Parsing overwrites the buffer, so a reader can read only once. Naming the encoding
        // spares a conversion, which would put the names into another buffer.
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            LineAt(result.offset).Fail(result.description());
        return Convert(document.document_element());
    }

private:
    SourceLine LineAt(std::ptrdiff_t offset) const
    {
        return {file, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin())};
    }

    XmlElement Convert(pugi::xml_node node) const
    {
        // Only the first run of text is kept: "one" from <a>one<b/>two</a>.
        XmlElement element{.name = node.name(),
                           .text = std::string(Trim(node.text().get())),
                           .where = LineAt(node.name() - buffer.data())};
        for (const pugi::xml_attribute attribute : node.attributes())
        {
            const SourceLine where = LineAt(attribute.name() - buffer.data());
            // The parser lets doubles through. Checked before the attribute is added, so the error
            // points at the second one.
            if (element.Find(attribute.name()))
                where.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), where});
        }
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child));
        return element;
    }

    std::string buffer;
    std::string_view file;
    std::vector<std::ptrdiff_t> lineEnds;
};
} // namespace

void SourceLine::Fail(std::string_view message) const
{
    throw ContentError(fmt::format("{}:{}: {}", file, line, message));
}

void XmlAttribute::FailUnreadable() const
{
    where.Fail(fmt::format("\"{}\" is no valid value for {}", value, name));
}

// The result points into `attributes` and is good only until that vector changes.
const XmlAttribute* XmlElement::Find(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> known) const
{
    for (const XmlAttribute& attribute : attributes)
        if (std::ranges::find(known, attribute.name) == known.end())
            attribute.where.Fail(fmt::format("<{}> has no attribute \"{}\"", name, attribute.name));
}

void XmlElement::FailMissing(std::string_view attribute) const
{
    Fail(fmt::format("<{}> needs the attribute \"{}\"", name, attribute));
}

XmlElement LoadXml(std::string_view path)
{
    return ParseXml(Content::Read(path), path);
}

// `file` only names the source in messages; nothing is opened.
XmlElement ParseXml(std::string_view markup, std::string_view file)
{
    return Reader(markup, file).Read();
}
