/*
 * Copies a source's text into an asset that owns its own string.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetSource.h"

namespace Quarro {

std::shared_ptr<TextAsset> TextAsset::Load(AssetSource& source)
{
    return std::make_shared<TextAsset>(std::string(source.Text()));
}

} // namespace Quarro
