#pragma once

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Quarro {

class Entity;

enum class SpectateType { Player, Vehicle };
enum class SpectateLoadingStatus { None, Loading, Loaded };

/// Has the camera follow another player or a vehicle, once the world around it has streamed in. It sits on the camera
/// rig's object from the server's first such request until spectating ends or the game is reset.
class Spectate final : public Component {
public:
    /// Null while nobody is spectated.
    static Spectate* Find();
    static Spectate& FindOrAdd();

    /// An id that is not in its pool yet is looked for every frame. A load that was called off elsewhere stays Loading
    /// until the next call.
    void SetTarget(SpectateType type, std::uint16_t targetID);
    SpectateLoadingStatus LoadingStatus() const { return m_LoadingStatus; }
    /// Lets go at once, so that the camera is free in this same frame.
    void Stop();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { RemoveTarget(); }

private:
    Entity* GetTarget() const;
    void HoldTarget(Entity& target);
    void RemoveTarget();
    void OnTargetDestroyed();
    Routine LoadSurroundings();

    SpectateType m_Type = SpectateType::Player;
    std::optional<std::uint16_t> m_TargetID;
    Handle<Entity> m_Target;
    /// The last one that this handed to the camera.
    Handle<Entity> m_LastShown;
    SpectateLoadingStatus m_LoadingStatus = SpectateLoadingStatus::None;
    Subscription m_TargetDestruction;
    Subscription m_GameReset;
    Routine m_Loading;
};

} // namespace Quarro
