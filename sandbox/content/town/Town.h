#pragma once

namespace Quarro::Sandbox {

class ContentSet;

/// The town and its island: models, definitions and placements.
void AddTown(ContentSet& content);

} // namespace Quarro::Sandbox
