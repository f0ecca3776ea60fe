#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Json.h"

#include <memory>

namespace Quarro {

class AssetSource;

/// A JSON file, parsed on the worker that loads it.
class JsonAsset {
public:
    /// Throws when the text is not JSON.
    explicit JsonAsset(std::string_view text);
    ~JsonAsset();

    static std::shared_ptr<JsonAsset> Load(AssetSource& source);

    const Json& Document() const { return *m_Document; }
    /// Valid while the asset lives.
    Fields Root() const { return Fields(*m_Document); }

private:
    std::unique_ptr<Json> m_Document;
};

} // namespace Quarro
