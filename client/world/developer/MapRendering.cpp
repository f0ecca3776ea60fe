/*
 * Renders the world block by block with a camera that looks straight down, and joins the pictures
 * into one map. OnCreate prepares detail, camera, player and light, and then starts Capture. For
 * each block of the route, Capture moves the camera and the player, waits for the surroundings to
 * load, renders, pastes the pixels and writes the whole map to disk. The map texture is therefore
 * shared between the component and the writing job, and each write is awaited before the next
 * block is pasted.
 */
#include "client/world/developer/MapRendering.h"

#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/settings/Settings.h"
#include "client/interface/camera/MainCamera.h"
#include "client/network/NetworkClient.h"
#include "client/world/Entity.h"
#include "client/world/ambience/Clouds.h"
#include "client/world/ambience/Fog.h"
#include "client/world/ambience/Lighting.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/async/Jobs.h"
#include "engine/async/Wait.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {
namespace {

// Metres
constexpr float CameraHeight = 500.0f;
// Cast from 500 m up, the ray reaches down to 500 m below zero.
constexpr float GroundSearchDepth = 1000.0f;
// This has to exceed the camera's height of 500 m, or the ground would lie beyond the shadows.
constexpr float ShadowDistance = 2000.0f;
/// Beyond this there is only sea, which streams in at once.
constexpr float LandReach = 4000.0f;

// The time a block gets to stream in before its picture is taken.
constexpr float LandSeconds = 3.0f;
constexpr float SeaSeconds = 0.5f;
constexpr float FullDetailLodBias = 100.0f;

constexpr Vec3 SunAngles{65.0f, 65.0f, 0.0f};
/// The colour of 5500 K.
constexpr Color Daylight{1.0f, 0.93f, 0.87f};
constexpr float SunShadowStrength = 0.65f;

SceneObject& Eye()
{
    return MainCamera::Get().Object();
}

/// The rig's body is on the player's own object.
void HoldPlayerStill()
{
    Entity* const player = Pools::Players().FindLocalEntity();
    if (!player)
        return;
    player->ToggleFreeze("MapRendering", true, false);
    player->Object().GetComponent<RigidBody>()->SetKinematic(true);
}

// Raises the draw distance, the detail and the streaming budget together, since each of them can
// keep something out of the picture.
void LoadAllThatCanBeSeen()
{
    Settings::Edit().DrawDistance = SettingValues::MaxDrawDistance;
    Settings::Apply();
    GraphicsSettings::Get().LodBias = FullDetailLodBias;
    WorldStream::Budget().Lift();
}

void CreateSun()
{
    SceneObject& object = SceneObject::Create("Directional Light");
    object.SetEulerAngles(SunAngles);
    Light& sun = object.AddComponent<Light>();
    sun.Kind = LightKind::Directional;
    sun.Tint = Daylight;
    sun.CastsShadows = true;
    sun.ShadowStrength = SunShadowStrength;
}

/// Opaque black.
std::shared_ptr<Texture> BlankMap(int resolution)
{
    auto map = std::make_shared<Texture>(resolution, resolution);
    // Alpha is the last byte of a pixel. With four bytes a pixel this visits 3, 7, 11 and so on.
    for (std::size_t alpha = Texture::BytesPerPixel - 1; alpha < map->Pixels.size(); alpha += Texture::BytesPerPixel)
        map->Pixels[alpha] = 255;
    return map;
}

// Copies row by row, as the map is wider than the block. In a map 4 pixels wide, a block at left 2
// and top 1 has its first row start at pixel 1 * 4 + 2 = 6. Nothing is clipped, so the block must
// fit inside the map.
void Paste(const Texture& block, int left, int top, Texture& map)
{
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{block.Width} * Texture::BytesPerPixel;
    for (std::ptrdiff_t row = 0; row < block.Height; ++row) {
        std::copy_n(block.Pixels.begin() + row * rowBytes, rowBytes,
                    map.Pixels.begin() + ((top + row) * map.Width + left) * Texture::BytesPerPixel);
    }
}

} // namespace

MapRendering::MapRendering(const MapGrid& grid)
    : m_Grid(grid),
      m_MapTexture(BlankMap(grid.MapResolution())),
      m_BlockTexture(std::make_shared<RenderTarget>(grid.BlockResolution(), grid.BlockResolution()))
{}

void MapRendering::OnCreate()
{
    LoadAllThatCanBeSeen();
    TakeCamera();
    HoldPlayerStill();
    ClearTheAir();
    // Started last, so that the first block already finds the camera, light and fog as they should
    // be.
    Start(Capture());
}

void MapRendering::OnDestroy()
{
    // Puts back the value that ClearTheAir stored when it set its own.
    GraphicsSettings::Get().ShadowDistance = m_ShadowDistance;
}

void MapRendering::TakeCamera()
{
    MainCamera::Get().SetEnabled(false);
    // The view runs along the vertical axis, so that axis cannot also tell which way is up in the
    // picture. Forward does, and becomes the top edge.
    Eye().SetRotation(Math::LookRotation(-Axis::Up, Axis::Forward));

    Camera& camera = MainCamera::Get().RenderCamera();
    // The size is half the height of the view: a block of 200 m would need 100. The target is
    // square, so the width matches.
    camera.OrthographicSize = MapGrid::BlockSize / 2.0f;
    camera.Target = m_BlockTexture;
    // From this height the ground is beyond any draw distance, and a vignette would show every block's edge.
    camera.LayerCullDistances.fill(0.0f);
    camera.PostProcessing = false;
}

void MapRendering::ClearTheAir()
{
    if (Light* const light = Lighting::MainLight())
        light->SetEnabled(false);
    Clouds::SetActive(false);
    if (Fog* const fog = Game::Instance().Object().GetComponentInTree<Fog>())
        fog->SetEnabled(false);
    // The scene's fog has a switch of its own, apart from the Fog component's.
    Environment::Get().Fog.Enabled = false;

    CreateSun();
    m_ShadowDistance = std::exchange(GraphicsSettings::Get().ShadowDistance, ShadowDistance);
}

Routine MapRendering::Capture()
{
    for (const MapGrid::Block block : m_Grid.Route()) {
        PositionCamera(block);
        const Vec2 reach = glm::abs(m_Grid.CenterOf(block));
        // The larger coordinate decides. A centre at (-4500, 300) reaches 4500, which is past the
        // land, and waits half a second; one at (3000, -2000) waits three.
        co_await Wait::RealSeconds(std::max(reach.x, reach.y) <= LandReach ? LandSeconds : SeaSeconds);
        // Waiting for the write keeps the next paste from changing the pixels while the job
        // encodes them.
        co_await SaveBlock(block);
    }
    Log::Info("The map is finished");
}

void MapRendering::PositionCamera(MapGrid::Block block) const
{
    const Vec2 center = m_Grid.CenterOf(block);
    Eye().SetPosition({center.x, CameraHeight, center.y});

    const std::optional<RayHit> ground = Physics::CastRay(Eye().Position(), -Axis::Up, GroundSearchDepth);
    // The command takes the height last, so the grid's y, which is z in the world, goes second. If
    // the ray hits nothing, the height is 0.
    Game::Network().SendChatCommand(fmt::format("/pos {} {} {}", center.x, center.y, ground ? ground->Point.y : 0.0f));
}

Task<void> MapRendering::SaveBlock(MapGrid::Block block)
{
    MainCamera::Get().RenderCamera().RenderTo(*m_BlockTexture);
    const int side = m_Grid.BlockResolution();
    // At 256 pixels a side, the block in column 2 and row 1 lands at left 512, top 256.
    Paste(m_BlockTexture->ReadPixels(), side * block.Column, side * block.Row, *m_MapTexture);

    // The job holds its own reference to the map, so the pixels outlive the component if that is
    // destroyed meanwhile. Writing after each block leaves a usable partial map if the run is cut
    // short.
    co_await Jobs::Run([map = m_MapTexture, file = Config::ResourcesPath() / "Map.png"] {
        Files::WriteAtomically(file, Png::Encode(*map));
    });
}

} // namespace Quarro
