#pragma once

namespace Quarro::Sandbox {

class ContentSet;

/// Doors that open and shut, and trailers that couple and uncouple.
void AddPartSounds(ContentSet& content);

} // namespace Quarro::Sandbox
