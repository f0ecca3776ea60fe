#pragma once

#include <cstdint>
#include <string_view>

/// The two files in which the resources folder keeps its own state. A failure to write throws.
namespace Quarro::InstalledResources {

/// Whether a path, relative to the folder, names one of the two.
bool IsStateFile(std::string_view path);

/// Makes the folder, at version 0, where there is none.
void Prepare();

/// A file that is missing or garbled counts as 0.
std::int64_t ReadVersion();
void ForgetVersion();

void BeginUpdate();
void FinishUpdate(std::int64_t version);

} // namespace Quarro::InstalledResources
