#pragma once

namespace Quarro {

/// The developers' "/collision_debug": tells in chat which map object's collision the camera looks at.
void ReportCollisionAhead();

} // namespace Quarro
