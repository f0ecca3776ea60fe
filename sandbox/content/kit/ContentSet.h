#pragma once

#include "engine/base/Json.h"
#include "sandbox/content/kit/FileBytes.h"
#include "sandbox/content/kit/Model.h"

#include <map>
#include <optional>
#include <string>

namespace Quarro::Sandbox {

class Picture;
class Sound;
struct Clip;

/// What the definition of a map object says besides its name, which is its model's.
struct ObjectInfo {
    int Id = 0;
    std::string Category = "Props";
    /// Metres. The client triples it for placed objects and doubles it for the server's.
    int DrawDistance = 100;
    int CollisionDistance = 150;
};

/// The files that a generator makes. An asset's address is what the client asks its catalogue for; adding one twice
/// is a mistake and throws.
class ContentSet {
public:
    void Add(const std::string& address, FileBytes bytes);
    void AddModel(const std::string& address, const Model& model);
    void AddClip(const std::string& address, const Clip& clip, const Model& skeleton);
    void AddPicture(const std::string& address, const Picture& picture);
    /// The address's ending (".wav", ".ogg" or ".mp3") chooses the format.
    void AddSound(const std::string& address, const Sound& sound);
    /// Several generators may add to one document: objects are merged and arrays joined.
    void AddJson(const std::string& address, const Json& json);
    /// A file that the client opens by its path in the resources folder, not through the catalogue.
    void AddResourceFile(const std::string& path, FileBytes bytes);

    /// Adds an entry to a section of the definitions: "objs", "mods", "cars", "peds" or "weapons".
    void Define(const std::string& section, int id, Json entry);
    /// A map object: its model, its collision if it has any, and its definition.
    void AddObject(const ObjectInfo& info, const Model& model, const std::optional<Model>& collision = std::nullopt);

    void Absorb(ContentSet other);

    /// Every asset by its address, the JSON documents included.
    std::map<std::string, FileBytes> Assets() const;
    const std::map<std::string, FileBytes>& ResourceFiles() const { return m_ResourceFiles; }

private:
    std::map<std::string, FileBytes> m_Assets;
    std::map<std::string, Json> m_Documents;
    std::map<std::string, FileBytes> m_ResourceFiles;
};

} // namespace Quarro::Sandbox
