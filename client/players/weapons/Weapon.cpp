/*
 * Runs a weapon in a player's hands: its rounds, its shots, and their sounds and effects.
 * Initialize has to come first, since the other methods use m_Info and m_Player unchecked. Shot
 * sends each pellet through FirePellet, which casts a ray, shows the impact, damages a struck
 * actor and, for the local player, reports the result. AmmoInClip counts the loaded rounds while
 * the player's items hold the total, and Shot lowers both for the local player only.
 */
#include "client/players/weapons/Weapon.h"

#include "client/core/helpers/DelayedDestroy.h"
#include "client/core/page/WebViewSystem.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Fire.h"
#include "client/players/rig/Character.h"
#include "client/players/rig/LayerManager.h"
#include "client/players/weapons/HitBox.h"
#include "client/players/weapons/ItemSounds.h"
#include "client/world/definitions/WeaponDefinition.h"
#include "engine/animation/AimIK.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureSheetAnimator.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

constexpr float ShotVolume = 0.7f;
/// Metres.
constexpr float ShotSoundRange = 50.0f;
constexpr float BulletRange = 100.0f;
constexpr float EffectSeconds = 5.0f;
constexpr int BloodVariants = 4;
/// The blood's pictures: one splash, a frame in each row.
constexpr TextureSheetAnimator::Sheet BloodSheet{.Rows = 8, .FramesPerSecond = 50.0f};

// The Ped layer is left out, so a ray passes through colliders there and meets a body at its hit
// boxes.
constexpr LayerMask HitLayer = LayerMask::Of(LayerManager::DefaultLayer, LayerManager::VehicleLayer,
                                             LayerManager::VehicleMeshLayer, LayerManager::HitBoxLayer);

/// The rays of one shot. Each strays on every axis by up to the aim's spread over the divisor.
struct Scatter {
    int Pellets;
    float SpreadDivisor;
};

// With a spread of 10, a bullet strays by up to 10 / 200 = 0.05 on each axis, and a pellet of
// buckshot by up to 10 / 50 = 0.2.
constexpr Scatter Bullet{1, 200.0f};
constexpr Scatter Buckshot{5, 50.0f};

HitTargetType TypeOf(const std::optional<RayHit>& hit)
{
    if (!hit)
        return HitTargetType::None;
    const SceneObject& object = hit->Target->Object();
    // A melee weapon's box is on the same layer as body boxes; without the second test, hitting
    // one would draw blood.
    const bool isBody = object.GetLayer() == LayerManager::HitBoxLayer && !object.GetComponent<MeleeHitBox>();
    return isBody ? HitTargetType::Body : HitTargetType::Common;
}

AssetHandle<Template> LoadEffect(std::string_view name)
{
    return Assets::Load<Template>(fmt::format("Assets/Prefabs/Effects/{}.prefab", name));
}

/// The effect keeps its template loaded while it lasts. Null when that could not be loaded.
SceneObject* ShowEffect(const AssetHandle<Template>& asset, Vec3 position, Quat rotation, SceneObject* parent = nullptr)
{
    // Waits for the template, so the effect appears within this call even if loading has only just
    // begun.
    const std::shared_ptr<Template> effect = asset.GetBlocking();
    if (!effect)
        return nullptr;
    SceneObject& object = effect->Instantiate(position, rotation, parent);
    auto& expiry = object.AddComponent<DelayedDestroy>();
    expiry.DelayTime = EffectSeconds;
    expiry.AssetHandle = asset;
    return &object;
}

} // namespace

void Weapon::Initialize(const Items::WeaponInfo& info, Players::Player& player)
{
    m_Info = &info;
    m_Player = &player;
    m_ShotTransform = Object().Find("Shot");
    m_MuzzleFireAsset = LoadEffect("MuzzleFire/Pistol");
    if (info.ID == "AK-47")
        Object().SetLocalEulerAngles({0.0f, 5.0f, 0.0f});
    if (SceneObject* hitBox = Object().Find("HitBox"))
        hitBox->AddComponent<MeleeHitBox>();

    AimIK& solver = player.Controller()->GetAbility<Aiming>()->Solver();
    // Aiming moves the muzzle, so its pose is taken right after each solve. The direct call below
    // gives a shot before the first solve a pose to use.
    m_AimSolved = solver.OnPostUpdate.Subscribe([this] { CaptureMuzzlePose(); });
    CaptureMuzzlePose();

    // Fills AmmoInClip, which UpdateHUD then shows; in the other order the page would get the old
    // count.
    Reload();
    UpdateHUD();
}

bool Weapon::HasStock() const
{
    return m_Player->Items().Count(*m_Info) > 0;
}

void Weapon::Reload()
{
    const auto* definition = dynamic_cast<const Definitions::WeaponDefinition*>(m_Info->Model);
    const int clipSize = definition ? definition->AmmoInClip : 0;
    const int total = m_Player->Items().Count(*m_Info);
    // A clip of 30 with 100 rounds in stock loads 30, and with 12 in stock loads 12. Without a
    // clip size the whole stock counts as loaded. The total is not lowered here, because Shot
    // takes each round from it.
    AmmoInClip = clipSize == 0 ? total : std::min(clipSize, total);
}

void Weapon::UpdateHUD() const
{
    if (!m_Player->IsLocal())
        return;
    WebViewSystem::ExecuteJavaScript(fmt::format("interface('Hud').info.ammoInClip = {}", AmmoInClip));
    WebViewSystem::ExecuteJavaScript(
        fmt::format("interface('Hud').info.totalAmmo = {}", m_Player->Items().Count(*m_Info)));
}

void Weapon::OnUpdate()
{
    // One that has just been replaced lingers until the frame's end, and must not put its successor away.
    if (m_Player->Weapon() != this || HasStock() || m_Player->Controller()->IsAbilityTypeActive<Aiming, Fire>())
        return;
    // Reached when the stock is empty and the player is neither aiming nor firing, so running out
    // does not break off an action. Without a fist the empty weapon stays active.
    if (const Items::WeaponInfo* fist = m_Player->Items().Fist())
        m_Player->Items().SetActiveWeapon(fist->ID);
}

void Weapon::Shot(Vec3 fromPosition, Vec3 toPosition)
{
    if (!IsLoaded())
        return;

    const bool isCamera = m_Info->ID == "Camera";
    // A camera uses up its stock like a gun, but casts no ray and shows no muzzle effects.
    if (!isCamera) {
        const Scatter scatter = m_Info->ID == "Shotgun" ? Buckshot : Bullet;
        const float spread = m_Player->Controller()->GetAbility<Aiming>()->Spread() / scatter.SpreadDivisor;
        // Each pellet is judged on its own, so one blast of buckshot can damage and report up to
        // five times.
        for (int pellet = 0; pellet < scatter.Pellets; ++pellet)
            FirePellet(fromPosition, Math::Normalized(toPosition - fromPosition), spread);
        PlayShotSound();
        CreateMuzzleFire();
        CreateMuzzleSmoke();
    }

    // Shots of other players leave the counts alone, and UpdateHUD returns early for them.
    if (m_Player->IsLocal()) {
        --AmmoInClip;
        m_Player->Items().Add(*m_Info, -1);
        if (isCamera)
            WebViewSystem::ExecuteJavaScript("interface('Camera').onShootTaken()");
    }
    UpdateHUD();
}

void Weapon::FirePellet(Vec3 origin, Vec3 direction, float spread) const
{
    const auto stray = [spread] { return Random::Range(-spread, spread); };
    // The ray may begin among the shooter's own hit boxes, so everything below the player's object
    // is passed over.
    const auto isNotShooter = [this](const Collider& collider) {
        return !collider.Object().IsUnder(m_Player->Object());
    };
    // Shot hands over a direction of length 1, so the stray bends the ray equally whether the
    // target point is near or far.
    const std::optional<RayHit> hit = Physics::CastRay(origin, direction + Vec3{stray(), stray(), stray()}, BulletRange,
                                                       {.Layers = HitLayer, .Accept = isNotShooter});
    const HitTargetType type = TypeOf(hit);
    if (hit)
        CreateImpactEffect(*hit, type);
    // Runs for every shooter, not just the local one. A body box without an actor above it bleeds
    // but takes no damage.
    if (type == HitTargetType::Body) {
        if (auto* victim = hit->Target->Object().GetComponentInParents<Entities::Actor>())
            victim->Damage(m_Player.Get(), hit->Target);
    }
    // The cast is null for other players, so their shots are not sent again. A miss is reported
    // too, with type None and a default RayHit.
    if (const auto* local = dynamic_cast<const Players::LocalPlayer*>(m_Player.Get()))
        local->SendBulletSyncData(type, Object().Position(), hit.value_or(RayHit()));
}

void Weapon::CaptureMuzzlePose()
{
    if (!m_ShotTransform)
        return;
    // Copied as values, so the smoke starts where the muzzle was after the last solve, whatever
    // has moved it since.
    m_ShotPosition = m_ShotTransform->Position();
    m_ShotRotation = m_ShotTransform->Rotation();
}

void Weapon::PlaySound(std::string_view name, float volume) const
{
    PlaySound(ItemSounds::Pick(*m_Info, name), volume);
}

void Weapon::PlaySound(std::shared_ptr<const AudioClip> clip, float volume) const
{
    ItemSounds::Play(std::move(clip), Object(), volume);
}

void Weapon::PlayShotSound() const
{
    // Both sounds carry over 50 metres instead of the default 25, and neither is drawn at random
    // as in Pick.
    for (const std::string_view name : {"Shot", "ShotEcho"})
        ItemSounds::Play(m_Info->GetSound(name), Object(), ShotVolume, ShotSoundRange);
}

void Weapon::CreateImpactEffect(const RayHit& hitInfo, HitTargetType hitTargetType)
{
    // Either effect is turned to face along the surface normal. Only blood is attached to what was
    // hit; the common effect stays where it was put.
    if (hitTargetType == HitTargetType::Body)
        CreateBloodImpactObject(LoadEffect(fmt::format("ShotImpact/Blood_{}", Random::Range(0, BloodVariants))),
                                hitInfo);
    else
        ShowEffect(LoadEffect("ShotImpact/Common"), hitInfo.Point, Math::LookRotation(hitInfo.Normal));
}

void Weapon::CreateBloodImpactObject(const AssetHandle<Template>& blood, const RayHit& hitInfo)
{
    // A child of the body, so that the blood moves with it.
    SceneObject* effect =
        ShowEffect(blood, hitInfo.Point, Math::LookRotation(hitInfo.Normal), &hitInfo.Target->Object());
    if (!effect)
        return;
    // Inactive renderers are included, so a picture that is switched on later is animated as well.
    for (MeshRenderer* renderer : effect->GetComponentsInTree<MeshRenderer>(Inactive::Include))
        renderer->Object().AddComponent<TextureSheetAnimator>(BloodSheet);
}

void Weapon::CreateMuzzleFire() const
{
    // A child of the muzzle, so the flash follows the weapon while it lasts.
    if (m_ShotTransform)
        ShowEffect(m_MuzzleFireAsset, m_ShotTransform->Position(), m_ShotTransform->Rotation(), m_ShotTransform.Get());
}

void Weapon::CreateMuzzleSmoke() const
{
    // Has no parent, unlike the flash, so the smoke stays behind when the weapon moves on.
    if (m_ShotTransform)
        ShowEffect(LoadEffect("MuzzleSmoke/Pistol"), m_ShotPosition, m_ShotRotation);
}

} // namespace Quarro
