#pragma once

#include "engine/base/Handle.h"

#include <memory>

namespace Quarro {
struct AudioClip;
class AudioMixer;
class AudioSource;
class SceneObject;
} // namespace Quarro

namespace Quarro::Vehicles {

/// A looping source that exists only while it can be heard.
class VehicleLoop {
public:
    VehicleLoop() = default;
    VehicleLoop(const VehicleLoop&) = delete;
    VehicleLoop& operator=(const VehicleLoop&) = delete;
    ~VehicleLoop() { Remove(); }

    /// Null while there is none.
    AudioSource* Source() const;
    /// The source, which is made on `holder` and started at volume 0 if there is none.
    AudioSource& Require(SceneObject& holder, float maxDistance, std::shared_ptr<const AudioClip> clip,
                         std::shared_ptr<AudioMixer> mixer = nullptr);
    void Remove();

private:
    Handle<AudioSource> m_Source;
};

} // namespace Quarro::Vehicles
