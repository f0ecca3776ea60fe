/*
 * Collects generated files in three maps: finished assets, JSON documents that still accept
 * additions, and resource files. Models, clips, pictures and sounds are encoded at once and end up
 * in Add. Define and AddJson merge into a document, which becomes bytes only in Assets.
 */
#include "sandbox/content/kit/ContentSet.h"

#include "sandbox/content/kit/Clip.h"
#include "sandbox/content/kit/Picture.h"
#include "sandbox/content/kit/Sound.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarro::Sandbox {

namespace {

void Insert(std::map<std::string, FileBytes>& files, const std::string& name, FileBytes bytes)
{
    // emplace leaves an existing entry alone and reports false, so a second file never replaces
    // the first.
    if (!files.emplace(name, std::move(bytes)).second)
        throw std::invalid_argument("Two files are called " + name);
}

// Adding {"a": [2], "b": 3} to {"a": [1]} gives {"a": [1, 2], "b": 3}. Arrays are joined even when
// they are equal; a plain value may come twice only if it is the same. Keys merged before a throw
// stay merged.
void Merge(Json& target, const Json& addition, const std::string& path)
{
    // A new document or key arrives here as null, because operator[] has just created it.
    if (target.is_null()) {
        target = addition;
    } else if (target.is_array() && addition.is_array()) {
        target.insert(target.end(), addition.begin(), addition.end());
    } else if (target.is_object() && addition.is_object()) {
        for (const auto& [key, value] : addition.items())
            Merge(target[key], value, path + "/" + key);
    } else if (target != addition) {
        throw std::invalid_argument("Two values are given for " + path);
    }
}

} // namespace

void ContentSet::Add(const std::string& address, FileBytes bytes)
{
    Insert(m_Assets, address, std::move(bytes));
}

void ContentSet::AddModel(const std::string& address, const Model& model)
{
    Add(address, model.ToGlb());
}

void ContentSet::AddClip(const std::string& address, const Clip& clip, const Model& skeleton)
{
    Add(address, clip.ToGlb(skeleton));
}

void ContentSet::AddPicture(const std::string& address, const Picture& picture)
{
    Add(address, picture.ToPng());
}

void ContentSet::AddSound(const std::string& address, const Sound& sound)
{
    const SoundFormat format = address.ends_with(".ogg")   ? SoundFormat::Ogg
                               : address.ends_with(".mp3") ? SoundFormat::Mp3
                                                           : SoundFormat::Wav;
    Add(address, sound.Encode(format));
}

void ContentSet::AddJson(const std::string& address, const Json& json)
{
    Merge(m_Documents[address], json, address);
}

void ContentSet::AddResourceFile(const std::string& path, FileBytes bytes)
{
    Insert(m_ResourceFiles, path, std::move(bytes));
}

void ContentSet::Define(const std::string& section, int id, Json entry)
{
    Json definitions;
    // These two sections are lists whose entries carry their id. The others are objects keyed by
    // it, so id 7 becomes the key "7".
    if (section == "objs" || section == "mods") {
        entry["id"] = id;
        definitions[section].push_back(std::move(entry));
    } else {
        definitions[section][std::to_string(id)] = std::move(entry);
    }
    AddJson("Assets/Data/Definitions/Sandbox.json", definitions);
}

void ContentSet::AddObject(const ObjectInfo& info, const Model& model, const std::optional<Model>& collision)
{
    // The root node's name goes into the definition and the addresses, so two objects in one
    // category can't share it.
    const std::string& name = model.Node(Model::Root).Name;
    Json entry{{"model", name}, {"category", info.Category}, {"drawDistance", info.DrawDistance}, {"flags", 0}};
    AddModel(fmt::format("Assets/Prefabs/{}/Models/{}.prefab", info.Category, name), model);
    if (collision) {
        entry["collision"] = "Solid";
        entry["collisionDistance"] = info.CollisionDistance;
        AddModel(fmt::format("Assets/Prefabs/{}/Collision/Solid/{}.prefab", info.Category, name), *collision);
    }
    Define("objs", info.Id, std::move(entry));
}

// Taken by value so that the bytes can be moved out. Shared documents merge, with this set's array
// items first, but a shared asset address or resource path throws.
void ContentSet::Absorb(ContentSet other)
{
    for (auto& [address, bytes] : other.m_Assets)
        Add(address, std::move(bytes));
    for (const auto& [address, document] : other.m_Documents)
        AddJson(address, document);
    for (auto& [path, bytes] : other.m_ResourceFiles)
        AddResourceFile(path, std::move(bytes));
}

std::map<std::string, FileBytes> ContentSet::Assets() const
{
    std::map<std::string, FileBytes> assets = m_Assets;
    // Fills a copy, so the documents stay open to additions. A file and a document with the same
    // address meet only here, and throw.
    for (const auto& [address, document] : m_Documents)
        Insert(assets, address, document.dump());
    return assets;
}

} // namespace Quarro::Sandbox
