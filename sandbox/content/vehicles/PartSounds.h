#pragma once

namespace Quarro::Sandbox {

class ContentSet;

/// Doors that open and shut, trailers that couple and uncouple, and a bicycle that rolls.
void AddPartSounds(ContentSet& content);

} // namespace Quarro::Sandbox
