#pragma once

namespace Quarro::Sandbox {

class ContentSet;

/// The helicopter's rotor and the aeroplane's engine.
void AddAircraftSounds(ContentSet& content);

} // namespace Quarro::Sandbox
