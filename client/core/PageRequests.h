#pragma once

namespace Quarro {

/// Binds, for the page that is loaded, the events by which any page asks something of the game.
void BindPageRequests();

} // namespace Quarro
