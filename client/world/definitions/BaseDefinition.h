#pragma once

#include "engine/assets/AssetHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {
class Fields;
class Template;
} // namespace Quarro

namespace Quarro::Definitions {

/// A model that the server can name. Owned by the `DefinitionDatabase`; main thread.
class BaseDefinition {
public:
    virtual ~BaseDefinition() = default;

    /// Reads the definition's entry and works out its addresses. Throws when a required key is missing.
    virtual void Parse(const Fields& item) = 0;

    /// The model stays loaded from the first reference to the last.
    void AddReference();
    void RemoveReference();
    /// Blocks for the rest of the load. Null without a reference, and when the load failed.
    std::shared_ptr<Template> GetPrefabAsset() const;

    int ID = 0;
    std::string Name;
    /// The model's folder under "Assets/Prefabs/".
    std::string Category;
    std::string TexturesPath;
    std::string CollisionPath;
    bool HasCollision = false;
    std::string PrefabAssetPath;
    std::string CollisionAssetPath;
    /// The quality folders in which the model exists.
    std::vector<std::string> Qualities;

protected:
    void ParseQualities(const Fields& item);

    /// The model lies in its category's folder, then `beforeQuality`, the quality folder if any, and `afterQuality`.
    void SetPrefabAssetPath(std::string_view beforeQuality = {}, std::string_view afterQuality = {});

private:
    /// The first quality, from the chosen one up, at whose address there is a model; else "None".
    std::string GetPrefabQuality(const std::function<std::string(std::string_view)>& addressOfQuality) const;

    int m_References = 0;
    AssetHandle<Template> m_AssetHandle;
};

} // namespace Quarro::Definitions
