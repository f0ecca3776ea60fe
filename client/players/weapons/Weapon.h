#pragma once

#include "client/players/items/ItemInfo.h"
#include "client/players/weapons/HitTargetType.h"
#include "engine/assets/AssetHandle.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro::Players {
class Player;
}

namespace Quarro {

class Template;
struct RayHit;

/// On the model in a player's right hand, for as long as that weapon is held: it shoots, counts the cartridges and
/// makes the noise. Only the local player's is ever counted down. Main thread.
class Weapon final : public Component {
public:
    int AmmoInClip = 0;

    /// Right after the component is added.
    void Initialize(const Items::WeaponInfo& info, Players::Player& player);

    const Items::WeaponInfo& Info() const { return *m_Info; }
    /// Whether its owner has any cartridges for it, counting those in the clip.
    bool HasStock() const;
    bool IsLoaded() const { return AmmoInClip > 0 && HasStock(); }

    /// Does nothing unless it is loaded.
    void Shot(Vec3 fromPosition, Vec3 toPosition);
    void Reload();
    void UpdateHUD() const;

    /// Any one of the item's sounds of that name.
    void PlaySound(std::string_view name, float volume) const;
    void PlaySound(std::shared_ptr<const AudioClip> clip, float volume) const;

    void OnUpdate() override;

private:
    void FirePellet(Vec3 origin, Vec3 direction, float spread) const;
    void CaptureMuzzlePose();

    static void CreateImpactEffect(const RayHit& hitInfo, HitTargetType hitTargetType);
    static void CreateBloodImpactObject(const AssetHandle<Template>& blood, const RayHit& hitInfo);
    void PlayShotSound() const;
    void CreateMuzzleFire() const;
    void CreateMuzzleSmoke() const;

    const Items::WeaponInfo* m_Info = nullptr;
    Handle<Players::Player> m_Player;
    AssetHandle<Template> m_MuzzleFireAsset;

    /// The muzzle, if the model has one, and its pose as last aimed: shots come before the frame's aim is solved.
    Handle<SceneObject> m_ShotTransform;
    Vec3 m_ShotPosition{0.0f};
    Quat m_ShotRotation{};
    Subscription m_AimSolved;
};

} // namespace Quarro
