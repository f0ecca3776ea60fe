#pragma once

#include <memory>
#include <string>

namespace Quarro {

class AssetSource;

/// A file's text, without a leading byte-order mark.
struct TextAsset {
    static std::shared_ptr<TextAsset> Load(AssetSource& source);

    std::string Text;
};

} // namespace Quarro
