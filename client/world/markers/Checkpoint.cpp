/*
 * Shows one checkpoint per type as a scene object, a minimap icon and a marker on the web map, and
 * takes all three away when it is hidden. The static handle of each type is the state: Show
 * creates an object only while the handle is empty and otherwise moves the existing one, and Hide
 * empties it. The prefab is awaited in a routine, so the object can be placed and scaled before
 * its model arrives.
 */
#include "client/world/markers/Checkpoint.h"

#include "client/core/page/WebViewSystem.h"
#include "client/interface/map/MiniMap.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/Queries.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro::Entities {
namespace {

constexpr std::uint8_t RadarIcon = 64;
/// Metres.
constexpr float RaceMarkerHeight = 20.0f;
constexpr float MaxDrop = 5.0f;

std::string NameOf(CheckpointType type)
{
    return type == CheckpointType::Simple ? "Checkpoint" : "Race Checkpoint";
}

} // namespace

void Checkpoint::SetSimple(const Vec3& position, float size)
{
    Show(Simple, CheckpointType::Simple, position, Vec3(size));
}

void Checkpoint::SetRace(const Vec3& position, float size)
{
    Show(Race, CheckpointType::Race, position, {size, RaceMarkerHeight, size});
}

void Checkpoint::Show(Handle<Checkpoint>& shown, CheckpointType type, const Vec3& position, const Vec3& scale)
{
    if (!Math::IsFinite(position) || !Math::IsFinite(scale))
        return;
    if (!shown)
        shown = &SceneObject::Create(NameOf(type)).AddComponent<Checkpoint>(type);

    shown->Object().SetPosition(position);
    shown->Object().SetLocalScale(scale);
    // Comes after SetPosition because the ray starts from the object's own position. The minimap
    // and the web map get the position as given, not the grounded one.
    shown->PlaceOnGround();
    MiniMap::AddObject(NameOf(type), position, RadarIcon, 0, MapIconStyle::Global);
    WebViewSystem::Call("interface('Map').setCheckpoint", position.x, position.z);
}

void Checkpoint::Hide(Handle<Checkpoint>& shown)
{
    const Handle<Checkpoint> checkpoint = std::exchange(shown, nullptr);
    if (!checkpoint)
        return;
    checkpoint->Object().Destroy();
    MiniMap::RemoveObject(NameOf(checkpoint->Type));
    WebViewSystem::Call("interface('Map').disableCheckpoint");
}

void Checkpoint::OnCreate()
{
    m_Handle = Assets::Load<Template>("Assets/Prefabs/Checkpoint/Checkpoint.prefab");
    Start(ShowMarker());
}

Routine Checkpoint::ShowMarker()
{
    if (const std::shared_ptr<Template> marker = co_await m_Handle.Loaded())
        marker->Instantiate(&Object());
}

void Checkpoint::PlaceOnGround()
{
    const Physics::Filter noLimbs{.Layers = LayerMask::Default() & ~LayerMask::Of(Layer::HitBox)};
    // For a checkpoint at height 12, ground at 8 pulls it down to 8, while ground at 6 is out of
    // reach and leaves it at 12.
    if (const std::optional<RayHit> ground = Physics::CastRay(Object().Position(), Axis::Down, MaxDrop, noLimbs))
        Object().SetPosition(ground->Point);
}

} // namespace Quarro::Entities
