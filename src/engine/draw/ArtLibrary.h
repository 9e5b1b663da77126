#pragma once

#include "engine/draw/Artwork.h"
#include "engine/markup/Xml.h"
#include "platform/PerRun.h"

#include <map>
#include <memory>

/// The atlases under content/art. An atlas's manifests are read when it is first asked for, and so is each picture.
class ArtLibrary : public PerRun<ArtLibrary>
{
public:
    ArtLibrary();

    std::vector<std::string> Atlases() const;
    std::vector<std::string> Names(std::string_view atlas);
    const Artwork* Find(std::string_view atlas, std::string_view name);

private:
    struct Entry
    {
        XmlElement source;
        std::unique_ptr<Artwork> art;
        bool building = false;
    };

    struct Atlas
    {
        std::vector<std::string> files;
        std::map<std::string, Entry, std::less<>> entries;
        bool read = false;
    };

    Atlas* Open(std::string_view name);
    static void Declare(Atlas& atlas, const XmlElement& source);
    std::unique_ptr<Artwork> Build(std::string_view atlas, const XmlElement& source);
    std::unique_ptr<Artwork> BuildStack(std::string_view atlas, const XmlElement& source);
    const Artwork* Referenced(std::string_view atlas, const XmlElement& source);

    std::map<std::string, Atlas, std::less<>> atlases;
    /// The glyphs that are layers of stacks.
    std::vector<std::unique_ptr<Artwork>> unnamed;
};
