#include "client/core/loading/LoadingSteps.h"

#include "client/core/Config.h"

#include <filesystem>

namespace Quarro {
namespace {

Task<void> DeleteOldPhotos()
{
    std::filesystem::remove_all(Config::WebViewPath() / "photo");
    co_return;
}

} // namespace

std::vector<LoadingStep> LoadingSteps()
{
    return {
        DeleteOldPhotos,
    };
}

} // namespace Quarro
