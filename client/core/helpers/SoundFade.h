#pragma once

namespace Quarro {

class AudioSource;
class SceneObject;

/// The one distance curve that the game's 3D sounds fade along, whoever makes them. Distances are metres.
namespace SoundFade {

/// Adds a positional source to the object: full volume within `minDistance`, most of it gone in the first quarter of
/// the way beyond, silent from `maxDistance`. It plays nothing until it is given a clip and told to.
AudioSource& AddSource(SceneObject& object, float minDistance, float maxDistance);

} // namespace SoundFade
} // namespace Quarro
