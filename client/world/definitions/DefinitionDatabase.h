#pragma once

#include "client/world/definitions/BaseDefinition.h"
#include "engine/assets/Fields.h"
#include "engine/async/Task.h"
#include "engine/base/Service.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Quarro::Definitions {

/// Every model that the server can name, by model id. Filled once while the game loads; a definition then lives as
/// long as the database. Main thread.
class DefinitionDatabase : public Service<DefinitionDatabase> {
public:
    /// Also teaches templates the data components that these models carry.
    DefinitionDatabase();

    /// Loads the files that `main` lists under "definitions". Throws when one is missing or lacks a required key; what
    /// was registered before stays. The document of `main` must outlive the call.
    static Task<void> Load(Fields main);
    static bool IsLoaded() { return Instance().m_IsLoaded; }

    /// The first definition of an id wins.
    static void Add(int id, std::unique_ptr<BaseDefinition> definition);

    /// Null when the id is unknown or its definition is no `T`.
    template <typename T = BaseDefinition>
    static T* Get(int id)
    {
        return dynamic_cast<T*>(Lookup(id));
    }

private:
    static DefinitionDatabase& Instance() { return Service::Get(); }
    static BaseDefinition* Lookup(int id);

    bool m_IsLoaded = false;
    std::unordered_map<int, std::unique_ptr<BaseDefinition>> m_DefinitionsByID;
};

} // namespace Quarro::Definitions
