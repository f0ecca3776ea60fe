/*
 * Parses a file's text into a document that the asset owns, and destroys it where `Json` is a
 * complete type.
 */
#include "engine/assets/JsonAsset.h"

#include "engine/assets/AssetSource.h"

#include <nlohmann/json.hpp>

namespace Quarro {

JsonAsset::JsonAsset(std::string_view text) : m_Document(std::make_unique<Json>(ParseJson(text))) {}

JsonAsset::~JsonAsset() = default;

std::shared_ptr<JsonAsset> JsonAsset::Load(AssetSource& source)
{
    return std::make_shared<JsonAsset>(source.Text());
}

} // namespace Quarro
