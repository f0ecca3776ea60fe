#pragma once

namespace Quarro::Physics {

class BodyProxy;
class Simulation;

/// Takes a fast body back to the wall that it went into or through in the step just solved, and stops it there.
/// Bullet's own continuous collision does nothing for compounds.
void PreventTunnelling(const Simulation& simulation, BodyProxy& body);

} // namespace Quarro::Physics
