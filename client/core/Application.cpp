#include "client/core/Application.h"

#include "client/core/BuildLogs.h"
#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/loading/Loader.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/settings/Settings.h"
#include "client/core/tasks/LoadingThread.h"
#include "client/interface/camera/MainCamera.h"
#include "client/interface/menu/AutoLogin.h"
#include "client/interface/ui/UI.h"
#include "client/network/NetworkClient.h"
#include "client/world/developer/DeveloperTools.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/html/HtmlView.h"
#include "engine/http/HttpClient.h"
#include "engine/input/InputDevices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/SoundSystem.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace Quarro {
namespace {

/// Loading takes a frame for each of its steps and downloads, so it goes at least this fast.
constexpr int LoadingFrameRate = 60;
constexpr float HeadlessPageFrameSeconds = 0.1f;

std::filesystem::path WritableDataFolder()
{
    const std::filesystem::path& folder = Config::Launch().DataFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(fmt::format("The data folder {} cannot be written to.", folder.string()));
    return folder;
}

Window OpenWindow()
{
    const LaunchOptions& launch = Config::Launch();
    WindowOptions options{.Mode = launch.Headless ? WindowMode::Offscreen : WindowMode::Desktop,
                          .Title = "Quarro Online",
                          .Width = launch.WindowWidth,
                          .Height = launch.WindowHeight,
                          .MouseIsFinger = launch.Touch};
    try {
        return Window(options);
    } catch (const std::runtime_error&) {
        if (!launch.Headless)
            throw;
        options.Mode = WindowMode::NoGraphics;
        return Window(options);
    }
}

std::unique_ptr<HtmlView> OpenPage(const Window& window)
{
    if (!std::filesystem::is_directory(Config::BuiltInWebViewPath()))
        throw std::runtime_error(
            fmt::format("The game's folder {} is missing.", Config::BuiltInWebViewPath().string()));
    return HtmlView::Create({.Width = window.Width(),
                             .Height = window.Height(),
                             .StorageFolder = Config::DataPath() / "Page",
                             .FrameSeconds = Config::Launch().Headless ? HeadlessPageFrameSeconds : 0.0f});
}

/// The order is that of their subscriptions to the end of loading.
void CreateScene()
{
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.AddComponent<Camera>();
    camera.AddComponent<AudioListener>();
    camera.AddComponent<MainCamera>();

    SceneObject::Create("Web View").AddComponent<WebViewSystem>();

    SceneObject& root = SceneObject::Create("Game");
    root.AddComponent<Game>();
    if (const std::optional<std::string>& nickName = Config::Launch().AutoLogin)
        root.AddComponent<AutoLogin>(*nickName);

    SceneObject::Create("Network").AddComponent<Network::NetworkClient>();
    SceneObject::Create("UI").AddComponent<UI>();
    SceneObject::Create("Loading Thread").AddComponent<LoadingThread>();
    SceneObject::Create("Loader").AddComponent<Loader>();
    SceneObject::Create("Developer Tools").AddComponent<DeveloperTools>();
}

} // namespace

/// The services come up in this order and go down in the reverse.
struct Application::Engine {
    Engine(LaunchOptions options, std::unique_ptr<HtmlView> page)
        : Configuration(std::move(options)), Page(page ? std::move(page) : OpenPage(Screen))
    {
        Drawing.DrawsEveryFrame = !Config::Launch().Headless;
    }

    ~Engine() { Core.Shutdown(); }

    void TakeInput()
    {
        Screen.PollEvents();
        Page->Update();
    }

    void OverlayPage()
    {
        const HtmlFrame& frame = Page->Frame();
        if (std::exchange(OverlaidRevision, frame.Revision) != frame.Revision)
            Drawing.SetOverlay(frame.Pixels, frame.Width, frame.Height);
    }

    Config Configuration;
    Preferences Store{WritableDataFolder() / "Preferences.json"};
    Runtime Core;
    const BuildLogs& LogFile = SceneObject::Create("Logs").AddComponent<BuildLogs>(Config::LogsPath());

    Window Screen = OpenWindow();
    Subscription Input = FrameLoop::Get().OnInput.Subscribe([this] { TakeInput(); });
    InputDevices Devices{Screen};
    AssetStore Assets;
    PhysicsWorld Physics;
    AnimationSystem Animation;
    SoundSystem Sound{Config::Launch().Sound.value_or(SoundOutput::Speakers)};
    Renderer Drawing;
    HttpClient Web;
    std::unique_ptr<HtmlView> Page;

    std::uint64_t OverlaidRevision = 0;
    Subscription Painting = Drawing.OnPaint.Subscribe([this](Canvas& /*canvas*/) { OverlayPage(); });

    Subscription Closing = Screen.OnEvent.Subscribe([](const DeviceEvent& event) {
        if (std::holds_alternative<CloseEvent>(event))
            Game::Quit();
    });

    bool HasLostPage = false;
    Subscription PageCrash = Page->OnCrashed.Subscribe([this](const std::string& reason) {
        Log::Error("The interface's process {}", reason);
        HasLostPage = true;
    });
};

Application::Application(LaunchOptions options) : Application(std::move(options), nullptr) {}

Application::Application(LaunchOptions options, std::unique_ptr<HtmlView> page)
    : m_Engine(std::make_unique<Engine>(std::move(options), std::move(page)))
{
    CreateScene();
}

Application::~Application() = default;

void Application::Tick(float realSeconds)
{
    m_Engine->Core.Tick(realSeconds);
    if (m_Engine->HasLostPage)
        throw std::runtime_error("The process that shows the interface has died, so the game cannot go on.");
    if (!Config::Launch().Headless)
        m_Engine->Screen.Present();
}

bool Application::IsRunning() const
{
    return !Game::IsQuitting();
}

float Application::FrameSeconds() const
{
    const int lowest = Loader::HasLoaded() ? 1 : LoadingFrameRate;
    return 1.0f / static_cast<float>(std::max(Settings::Current().FrameRate, lowest));
}

} // namespace Quarro
