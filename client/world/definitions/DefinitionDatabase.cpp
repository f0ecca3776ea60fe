/*
 * Reads the definition files and registers their entries by model id. Load requests the listed
 * files together, then LoadFile takes them one after another and walks five sections, through
 * ParseObjects for lists and ParseById for members named by id. Both end in Register, which parses
 * an entry and passes it to Add if it is to be kept. All of this goes into the one service
 * instance, so that must exist before Load is called.
 */
#include "client/world/definitions/DefinitionDatabase.h"

#include "client/core/helpers/AssetCatalogEx.h"
#include "client/core/tasks/MainThreadLoadBalance.h"
#include "client/world/definitions/PedDefinition.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "client/world/definitions/VehicleModsDefinition.h"
#include "client/world/definitions/WeaponDefinition.h"
#include "client/world/models/GroundMaterialPreset.h"
#include "client/world/models/LightModelData.h"
#include "client/world/models/VehicleModelData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <concepts>
#include <vector>

namespace Quarro::Definitions {
namespace {

template <typename T>
void Register(int id, const Fields& item)
{
    auto definition = std::make_unique<T>();
    // Parse runs before Add sets the ID, so it cannot rely on that member. An entry whose prefab
    // address does not exist is dropped here without a message, and its id stays free for a later
    // entry.
    definition->Parse(item);
    // An item needs its weapon's definition even when there is no model to show.
    if (std::same_as<T, WeaponDefinition> || AssetCatalogEx::IsResourceExists(definition->PrefabAssetPath))
        DefinitionDatabase::Add(id, std::move(definition));
}

/// A section that is a list of entries, each with its "id".
template <typename T>
Task<void> ParseObjects(Fields file, std::string_view section)
{
    for (const Fields& item : file.List(section)) {
        // Control can leave here between two entries, so other code may find a section partly
        // registered until IsLoaded is true.
        co_await MainThreadLoadBalance::Update(MainThreadLoadBalance::LoadingFrameTime);
        Register<T>(item.Get<int>("id"), item);
    }
}

/// A section whose members are named by their ids.
template <typename T>
Task<void> ParseById(Fields file, std::string_view section)
{
    if (!file.Has(section))
        co_return;
    for (const auto& [name, item] : file.At(section).Members()) {
        co_await MainThreadLoadBalance::Update(MainThreadLoadBalance::LoadingFrameTime);
        // Spaces around the id are allowed: "411 " gives 411. A name that is no number throws and
        // so ends the whole load, not just this entry.
        const std::optional<int> id = Text::Parse<int>(Text::Trim(name));
        if (!id)
            throw AssetError(fmt::format("\"{}\" in \"{}\" is not a model id", name, section));
        Register<T>(*id, item);
    }
}

struct DefinitionFile {
    std::string Address;
    AssetHandle<JsonAsset> Content;
};

Task<void> LoadFile(DefinitionFile file)
{
    // `content` shares ownership of the document through all the sections below, whose tasks may
    // suspend while they still read from it.
    const std::shared_ptr<JsonAsset> content = co_await file.Content.Loaded();
    if (!content) {
        // The warning is only for a file that does not exist. One that exists but failed to load
        // is reported by the exception alone.
        if (!AssetCatalogEx::IsResourceExists(file.Address))
            Log::Warning("Not found file: {}", file.Address);
        throw AssetError(file.Content.Error());
    }

    try {
        co_await ParseObjects<ObjectDefinition>(content->Root(), "objs");
        co_await ParseObjects<VehicleModsDefinition>(content->Root(), "mods");
        co_await ParseById<VehicleDefinition>(content->Root(), "cars");
        co_await ParseById<PedDefinition>(content->Root(), "peds");
        co_await ParseById<WeaponDefinition>(content->Root(), "weapons");
    } catch (const AssetError& error) {
        // Puts the file's address before the message, since errors from the sections do not name
        // it. Other exception types pass through unchanged.
        throw AssetError(fmt::format("{}: {}", file.Address, error.what()));
    }
}

} // namespace

// The readers are registered on construction, before a definition can start loading a prefab that
// needs them.
DefinitionDatabase::DefinitionDatabase()
{
    Data::GroundMaterialPreset::RegisterReader();
    Data::LightModelData::RegisterReader();
    Data::VehicleModelData::RegisterReader();
}

Task<void> DefinitionDatabase::Load(Fields main)
{
    if (IsLoaded())
        co_return;

    // The files are read side by side but parsed in order, so that the same one always wins a shared id.
    std::vector<DefinitionFile> files;
    for (const Fields& name : main.At("definitions").Elements()) {
        const std::string address = fmt::format("Assets/Data/Definitions/{}.json", name.As<std::string>());
        files.push_back({address, Assets::Load<JsonAsset>(address)});
    }
    for (DefinitionFile& file : files)
        co_await LoadFile(std::move(file));
    // Set only after the last file. If one throws, this stays false and a later Load reads all
    // files again; ids already registered then keep their definitions and log a warning.
    Instance().m_IsLoaded = true;
}

void DefinitionDatabase::Add(int id, std::unique_ptr<BaseDefinition> definition)
{
    // The rejected definition is destroyed on return, so a caller must not keep a pointer to what
    // it passed in.
    if (Lookup(id)) {
        Log::Warning("Attempting to add an existing definition: {}, {}", id, definition->Name);
        return;
    }
    definition->ID = id;
    Instance().m_DefinitionsByID.emplace(id, std::move(definition));
}

BaseDefinition* DefinitionDatabase::Lookup(int id)
{
    const auto& definitions = Instance().m_DefinitionsByID;
    const auto found = definitions.find(id);
    return found == definitions.end() ? nullptr : found->second.get();
}

} // namespace Quarro::Definitions
