/*
 * Records the state of the resources in two small files in their folder: one holds the installed
 * version, the other exists while an update is under way.
 */
#include "client/core/update/InstalledResources.h"

#include "client/core/Config.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Quarro::InstalledResources {
namespace {

constexpr std::string_view VersionFile = "resources_version.txt";
constexpr std::string_view MarkerFile = "update_started.txt";

} // namespace

bool IsStateFile(std::string_view path)
{
    // Compares the whole relative path, so a file of the same name in a subfolder is not a state
    // file.
    return path == VersionFile || path == MarkerFile;
}

void Prepare()
{
    if (!std::filesystem::exists(Config::ResourcesPath() / VersionFile))
        Files::WriteAtomically(Config::ResourcesPath() / VersionFile, "0");
}

std::int64_t ReadVersion()
{
    const std::string text = Files::TryRead(Config::ResourcesPath() / VersionFile).value_or("");
    const std::optional<std::int64_t> version = Text::Parse<std::int64_t>(Text::Trim(text));
    if (!version)
        Log::Warning("{} does not hold a number: checking all resources", VersionFile);
    // Text that is not a number counts as version 0, the value Prepare writes at first.
    return version.value_or(0);
}

void ForgetVersion()
{
    std::filesystem::remove(Config::ResourcesPath() / VersionFile);
}

void BeginUpdate()
{
    Files::Write(Config::ResourcesPath() / MarkerFile, "");
}

void FinishUpdate(std::int64_t version)
{
    // The version is stored before the marker goes, so an interruption between the two leaves the
    // update still marked as started.
    Files::WriteAtomically(Config::ResourcesPath() / VersionFile, std::to_string(version));
    std::filesystem::remove(Config::ResourcesPath() / MarkerFile);
}

} // namespace Quarro::InstalledResources
