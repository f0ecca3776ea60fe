#pragma once

namespace Quarro::Sandbox {

class ContentSet;

/// The town and its island: models, definitions and placements.
void AddTown(ContentSet& content);
/// Water from the shore out to where the client's own ocean begins.
void AddSea(ContentSet& content);
/// The graph on which the client finds routes.
void AddRoadGraph(ContentSet& content);
/// The picture of the island for the radar and the map.
void AddMap(ContentSet& content);

} // namespace Quarro::Sandbox
