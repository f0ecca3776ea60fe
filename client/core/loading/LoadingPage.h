#pragma once

#include "engine/async/Task.h"

#include <string>
#include <string_view>

/// What the game says to the built-in page.
namespace Quarro::LoadingPage {

/// The message is shown as plain text, under a heading that says something went wrong.
void ShowError(std::string_view message);
/// The same, as soon as the page is there to show it.
Routine ShowErrorWhenLoaded(std::string message);

/// Tells the player that the game is older than `requiredVersion`.
void ShowOutdated(std::string_view requiredVersion);

} // namespace Quarro::LoadingPage
