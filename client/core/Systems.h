#pragma once

namespace Quarro::Systems {

/// Makes the object "Systems" with the components that serve the whole game. Each is reached as a `Service`.
void Create();

} // namespace Quarro::Systems
