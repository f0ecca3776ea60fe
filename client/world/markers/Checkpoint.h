#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro {
class Template;
}

namespace Quarro::Entities {

enum class CheckpointType { Simple, Race };

/// A place that the server points the player to: a marker on the ground, on the radar and on the map. There is at most
/// one of each type. Reaching it is for the server to notice.
class Checkpoint final : public Component {
public:
    /// Empty while hidden.
    static inline Handle<Checkpoint> Simple;
    static inline Handle<Checkpoint> Race;

    /// These show the checkpoint or move it. `size` is in metres; numbers that are not finite are ignored.
    static void SetSimple(const Vec3& position, float size);
    static void SetRace(const Vec3& position, float size);
    /// The map has one marker for both, so hiding either takes it away.
    static void HideSimple() { Hide(Simple); }
    static void HideRace() { Hide(Race); }

    explicit Checkpoint(CheckpointType type) : Type(type) {}

    const CheckpointType Type;

    void OnCreate() override;

private:
    static void Show(Handle<Checkpoint>& shown, CheckpointType type, const Vec3& position, const Vec3& scale);
    static void Hide(Handle<Checkpoint>& shown);

    void PlaceOnGround();
    Routine ShowMarker();

    AssetHandle<Template> m_Handle;
};

} // namespace Quarro::Entities
