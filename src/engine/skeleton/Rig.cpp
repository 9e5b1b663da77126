/*
 * Finds rigs by name and keeps them, with the clips for nodes, for the length of the run. A name
 * leads to one or two files, whose markup is stored under full rig names; `ReadRig` then turns
 * that markup into a rig on first demand. `ReadRig` comes back here through `Rig::Find` for the
 * rig that it extends, so a search can be nested in another.
 */
#include "engine/skeleton/Rig.h"

#include "engine/markup/Expansion.h"
#include "engine/skeleton/RigReader.h"
#include "platform/Content.h"
#include "platform/PerRun.h"

#include <map>
#include <set>

namespace
{
constexpr std::string_view folder = "skeletons/";
constexpr std::string_view clipFolder = "skeletons/clips";
constexpr std::string_view extension = ".xml";

/// Reads each file of rigs once, and builds a rig when it is first asked for.
class RigLibrary : public PerRun<RigLibrary>
{
public:
    const Rig* Find(const std::string& name)
    {
        if (const auto known = rigs.find(name); known != rigs.end())
            return &known->second;
        // "birds/crow" may be a file of its own or a member of birds.xml, so both are tried.
        // Without a slash, the second call repeats the first and adds nothing.
        ReadFile(name);
        ReadFile(name.substr(0, name.rfind('/')));
        const auto source = sources.find(name);
        if (source == sources.end())
            return nullptr;

        // The name is still in the set only when `ReadRig` has come back to it through a chain of
        // `extends`.
        if (!underway.insert(name).second)
            source->second.Fail(fmt::format("the rig '{}' extends itself", name));
        try
        {
            // `ReadRig` finishes before `rigs[name]` makes an entry, so a throw leaves no empty
            // rig behind. Map entries stay put, so pointers handed out earlier outlast this
            // insertion.
            const Rig* rig = &(rigs[name] = ReadRig(name, source->second));
            underway.erase(name);
            return rig;
        }
        catch (...)
        {
            underway.erase(name);
            throw;
        }
    }

    std::vector<std::string> LoadAll()
    {
        // "skeletons/birds.xml" becomes "birds": 19 characters less 10 and 4 leave 5.
        for (const std::string& file : Content::List("skeletons", extension))
            if (!file.starts_with(clipFolder))
                ReadFile(file.substr(folder.size(), file.size() - folder.size() - extension.size()));
        std::vector<std::string> names;
        for (const auto& [name, source] : sources)
            names.push_back(Find(name)->name);
        return names;
    }

private:
    void ReadFile(const std::string& path)
    {
        const std::string file = fmt::format("{}{}{}", folder, path, extension);
        if (filesRead.contains(path) || !Content::Exists(file))
            return;
        const XmlElement written = LoadXml(file);
        if (written.name == "Skeletons")
            for (const XmlElement& member : ExpandMarkup(written).children)
                Add(path + '/' + member.Require<std::string>("name"), member);
        else if (written.name != "Template")
            Add(path, ExpandMarkup(written));
        filesRead.insert(path);
    }

    // The same name can come from two places: a member "crow" of birds.xml and a file
    // birds/crow.xml are both "birds/crow".
    void Add(const std::string& name, const XmlElement& source)
    {
        if (!sources.emplace(name, source).second)
            source.Fail(fmt::format("there is already a rig '{}'", name));
    }

    std::set<std::string> filesRead;
    std::set<std::string> underway;
    std::map<std::string, XmlElement> sources;
    std::map<std::string, Rig> rigs;
};

struct NodeClipLibrary : PerRun<NodeClipLibrary>
{
    NodeClipLibrary()
    {
        for (const std::string& file : Content::List(clipFolder, extension))
            for (const XmlElement& element : ExpandMarkup(LoadXml(file)).children)
                Read(element);
    }

    void Read(const XmlElement& element)
    {
        // Asked before `ReadClip` puts the clip into `clips`, as afterwards the name would be
        // found every time.
        if (FindClip(clips, element.Require<std::string>("name")))
            element.Fail("there is already a node clip of this name");
        for (const Track& track : ReadClip(element, clips).tracks)
            if (IsStepped(track.channel))
                element.Fail(fmt::format("only a skeleton can change its {}", track.channel));
    }

    // Must not grow once built: animators keep pointers to its elements.
    std::vector<AnimationClip> clips;
};
} // namespace

const Rig* Rig::Find(std::string_view name)
{
    return RigLibrary::S()->Find(std::string(name));
}

std::vector<std::string> Rig::LoadAll()
{
    NodeClips();
    return RigLibrary::S()->LoadAll();
}

int Rig::BoneIndex(std::string_view bone) const
{
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    return found == bones.end() ? none : static_cast<int>(found - bones.begin());
}

const Rig::Skin* Rig::FindSkin(std::string_view skin) const
{
    const auto found = std::ranges::find(skins, skin, &Skin::name);
    return found == skins.end() ? nullptr : &*found;
}

Sprite Rig::FindSprite(std::string_view sprite) const
{
    // An atlas that an extending rig adds stands first, so its pictures hide those of the same
    // name in the base's.
    for (const std::string& atlas : atlases)
        if (const Sprite found = Sprite::Find(atlas, sprite))
            return found;
    return sprite.find('/') == sprite.npos ? Sprite() : Sprite::Find(sprite);
}

const std::vector<AnimationClip>& NodeClips()
{
    return NodeClipLibrary::S()->clips;
}
