#pragma once

#include <stdexcept>

namespace Quarro {

/// An asset is missing, or its file is not what its format promises.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quarro
