#include "client/core/Game.h"

#include "client/core/Config.h"
#include "client/core/Systems.h"
#include "client/core/input/Cursor.h"
#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/core/loading/Loader.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/Pools.h"
#include "client/core/settings/Settings.h"
#include "client/core/tasks/Intervals.h"
#include "client/core/tasks/TaskInvoker.h"
#include "client/interface/camera/MainCamera.h"
#include "client/interface/developer/CollisionDebug.h"
#include "client/interface/menu/Menu.h"
#include "client/interface/ui/UI.h"
#include "client/network/NetworkClient.h"
#include "client/players/NPC.h"
#include "client/players/animations/Animations.h"
#include "client/players/items/ItemsData.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/effects/TireEffects.h"
#include "client/vehicles/handling/Handlings.h"
#include "client/world/ambience/Clouds.h"
#include "client/world/ambience/Lighting.h"
#include "client/world/ambience/Weathers.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/roads/RoadGraph.h"
#include "client/world/streaming/WorldStream.h"
#include "client/world/time/WorldTime.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/render/Waves.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Quarro {
namespace {

constexpr std::string_view WarningColor = "C0C0C0";

void CreateAmbience(SceneObject& root)
{
    SceneObject::Create("Tire Effects", &root).AddComponent<Vehicles::TireEffects>();
    SceneObject::Create("Lighting", &root).AddComponent<Lighting>();
    SceneObject::Create("World Time", &root).AddComponent<WorldTime>();
    SceneObject::Create("Weathers", &root).AddComponent<Weathers>();
    SceneObject::Create("Clouds", &root).AddComponent<Clouds>();
}

} // namespace

/// The game's services come up in this order and go down in the reverse.
struct Game::State {
    Intervals Timers;
    TaskInvoker BackgroundTasks;
    MainControls Controls;
    Settings PlayerSettings;
    Animations Clips;
    Definitions::DefinitionDatabase Models;
    Items::ItemsData ItemCatalogue;
    Vehicles::Handlings VehicleHandlings;
    Vehicles::VehicleManager VehicleServices;
    Handle<SceneObject> MapTransform = &SceneObject::Create("Map");
    WorldStream Stream{MapTransform.Get()};
    Global::Navigation::RoadGraph Roads;

    // From the end of loading
    std::optional<Pools> EntityPools;
    Subscription NpcHandlers;
    std::optional<Menu> MainMenu;

    Json MainInfo;
    Vec2 LastScreenSize;
    bool IsQuitting = false;
    Subscription LoadingFinished;
};

Game::Game() : m_State(std::make_unique<State>()) {}

Game::~Game() = default;

MainControls& Game::Controls()
{
    return MainControls::Get();
}

DeviceInput& Game::Input()
{
    return DeviceInput::Get();
}

MainCamera& Game::MainCamera()
{
    return MainCamera::Get();
}

Network::NetworkClient& Game::Network()
{
    return Network::NetworkClient::Get();
}

const Json& Game::MainInfo()
{
    return Get().m_State->MainInfo;
}

void Game::SetMainInfo(Json block)
{
    Get().m_State->MainInfo = std::move(block);
}

SceneObject& Game::MapTransform()
{
    return *Get().m_State->MapTransform;
}

void Game::StartGame()
{
    WebViewSystem::AddChatMessage("{FFFFFF}Quarro Online", WebViewSystem::NoticeColor);
    UI::Background().SetActive(false);
    UI::SetHudStatus(true);
}

void Game::Quit()
{
    if (Find())
        Get().m_State->IsQuitting = true;
}

bool Game::IsQuitting()
{
    return Find() && Get().m_State->IsQuitting;
}

void Game::ChangeCursorVisible(bool visible, CursorLock lockMode)
{
    Cursor::ChangeVisible(visible, lockMode);
}

void Game::ShowWarning(const std::string& text)
{
    if (Find() && Get().SendWarningsInChat)
        WebViewSystem::AddChatMessage(text, WarningColor);
    else
        Log::Warning("{}", text);
}

void Game::OnCreate()
{
    Log::Info("Starting the game v{}", Config::ApplicationVersion());
    m_State->LastScreenSize = Window::Get().Size();
    Object().AddComponent<DeviceInput>(DeviceInputOptions{
        .ForceInput = Config::Launch().Touch ? ForceInputType::Virtual : ForceInputType::Standalone});

    // First, so that the pools and the menu are there for whoever follows the end of loading.
    m_State->LoadingFinished = Loader::OnLoadingFinished.Subscribe([this] { FinishLoading(); });
    Systems::Create();
    Settings::Initialize();
    CreateAmbience(Object());

    RegisterChatCommands();
    std::filesystem::create_directories(Config::DataPath());
}

void Game::OnEnable()
{
    m_State->Controls.Enable();
}

void Game::OnFixedUpdate()
{
    WorldStream::Update();
}

void Game::OnUpdate()
{
    if (const Vec2 size = Window::Get().Size(); std::exchange(m_State->LastScreenSize, size) != size)
        OnScreenResize.Raise();
    Intervals::Update();
    Waves::SetTime(static_cast<float>(Time::Now()));
}

void Game::OnDisable()
{
    m_State->Controls.Disable();
}

void Game::RegisterChatCommands()
{
    WebViewSystem::RegisterChatCommandEvent({"/q", "/quit"}, [](const auto& /*words*/) { Quit(); });
    if (Settings::Current().UseDevelopmentMode)
        WebViewSystem::RegisterChatCommandEvent("/collision_debug",
                                                [](const auto& /*words*/) { ReportCollisionAhead(); });
}

void Game::FinishLoading()
{
    m_State->EntityPools.emplace();
    Vehicles::VehicleManager::Initialize();
    m_State->NpcHandlers = NPC::Initialize();
    MainCamera().SetMode(CameraMode::None);

    Menu& menu = m_State->MainMenu.emplace();
    menu.Load();
    menu.Open();
}

} // namespace Quarro
