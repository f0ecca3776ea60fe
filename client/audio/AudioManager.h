#pragma once

#include "engine/async/Task.h"
#include "engine/base/Math.h"

#include <memory>

namespace Quarro {

struct AudioClip;
class AudioSource;
class SceneObject;

/// The game's short sounds in 3D: shots, hits, footsteps. All fade along one curve. Distances are metres.
namespace AudioManager {

/// The loading step for the sounds that all vehicles share.
Task<void> LoadSounds();

/// Plays the clip once from an object of its own, which follows `parent`. Without a clip nothing happens.
void PlaySound(std::shared_ptr<const AudioClip> clip, const Vec3& position, const Vec3& direction, float volume,
               float minDistance, float maxDistance, SceneObject* parent);

/// Full volume within `minDistance`, silent from `maxDistance`.
AudioSource& CreateAudioSource(SceneObject& object, float minDistance, float maxDistance);

} // namespace AudioManager
} // namespace Quarro
