/*
 * Runs the client's start as a chain of routines: fetch the configuration, store the block for
 * this version, then report an outdated game, update the resources, or go straight on to the
 * catalogues and steps. On the update path Configure ends early, and the update's OnFinish event
 * picks the chain up again at StartLoading. Loading counts as finished only when both pending
 * modules have been reported, in either order.
 */
#include "client/core/loading/Loader.h"

#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/loading/LoadingPage.h"
#include "client/core/loading/LoadingSteps.h"
#include "client/core/loading/Version.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/settings/Settings.h"
#include "client/core/update/InstalledResources.h"
#include "client/core/update/ResourceUpdate.h"
#include "client/interface/pointer/PageGestures.h"
#include "client/vehicles/sounds/EngineSound.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

namespace Quarro {
namespace {

constexpr int ConfigAttempts = 6;
// Attempts 1 to 3 ask on the player's own channel and 4 to 6 on the main one, so a channel whose
// document cannot be fetched does not end the start by itself.
constexpr int FirstAttemptOnMainChannel = 4;
constexpr const char* MainChannel = "main";
/// The player looks at a bare loading page through all the attempts, so each gives up early.
constexpr float ConfigSilenceSeconds = 10.0f;
constexpr float ConfigTotalSeconds = 20.0f;

constexpr const char* NoConfigMessage = "Не удалось загрузить конфигурацию";

Task<HttpResponse> RequestWebConfig()
{
    for (int attempt = 1;; ++attempt) {
        // The switch is made in the settings, not just for this request. The address is therefore
        // built anew on each attempt, to pick up the changed channel.
        if (attempt >= FirstAttemptOnMainChannel && Settings::Current().UpdateChannel != MainChannel)
            Settings::ChangeUpdateChannel(MainChannel);

        const std::string address = fmt::format("{}/projects/quarro/{}/info.json", Config::ServerAddress(),
                                                HttpClient::EncodePath(Settings::Current().UpdateChannel));
        HttpResponse response = co_await HttpClient::Get().Send(
            {.Url = address, .SilenceSeconds = ConfigSilenceSeconds, .TotalSeconds = ConfigTotalSeconds});
        // The last response is returned even when it failed, so the caller has to check it.
        if (response.Succeeded() || attempt == ConfigAttempts)
            co_return response;
    }
}

bool IsOutdated(std::string_view requiredVersion)
{
    // Numbers are compared from the left, not as text: 1.9 is older than 1.10. A required version
    // that cannot be parsed throws.
    return Version(Config::ApplicationVersion()) < Version(requiredVersion);
}

/// Throws unless the block has all that loading and the menu will ask of it.
void CheckVersionBlock(const Json& block)
{
    const Json& platform = block.at(Config::Platform);
    // A game that is too old is told so and reads no further: a block for retired versions need hold nothing else.
    if (IsOutdated(platform.at("version").get<std::string>()))
        return;

    // A missing member already throws in `at`, so only the kinds are left to check. Failing here
    // keeps a bad block from breaking the start later on.
    if (!platform.at("resourcesVersion").is_number_integer() || !block.at("servers").is_object() ||
        !block.at("released").is_boolean())
        throw std::runtime_error("a member is of the wrong kind");
}

/// False, with the reason in the log, when the document has no usable block for this version.
bool SelectMainInfo(std::string_view document)
{
    try {
        const Json config = ParseJson(document);
        const Json* const block = Loader::GetVersionConfig(config, Config::ApplicationVersion());
        if (!block)
            throw std::runtime_error("it has no block for this version");
        // Has to come before SetMainInfo, so that a block that fails the check is never handed to
        // the game.
        CheckVersionBlock(*block);
        Game::SetMainInfo(*block);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Failed to read the web configuration: {}", failure.what());
        return false;
    }
}

const Json& PlatformInfo(const char* member)
{
    // Valid only once SelectMainInfo has succeeded; each `at` throws when its member is absent.
    return Game::MainInfo().at(Config::Platform).at(member);
}

/// Loading stops at the first failure; the player must not be left waiting for it to go on.
Routine ShowingFailure(Routine work)
{
    // Declared outside the try because a catch handler cannot contain co_await: the text is
    // carried out and shown after it.
    std::string message;
    try {
        co_await std::move(work);
        co_return;
    } catch (const std::exception& failure) {
        Log::Exception(std::current_exception());
        message = failure.what();
    }
    co_await LoadingPage::ShowErrorWhenLoaded(message);
}

} // namespace

Waiting Loader::WaitForLoadedCatalogs()
{
    // The loader is looked up again at each test, so its disappearance also ends the wait.
    return Wait::Until([] { return !Find() || Get().m_LoadedCatalogs; });
}

void Loader::OnModuleLoaded(std::string_view name)
{
    // `erase` returns 1 only for a name still pending, so a repeated report cannot raise the event
    // again. If "Main" comes first, "WebView" is still left and nothing is raised; the report of
    // "WebView" then empties the set and raises it.
    if (Find() && Get().m_PendingModules.erase(std::string(name)) > 0 && HasLoaded())
        OnLoadingFinished.Raise();
}

const Json* Loader::GetVersionConfig(const Json& config, std::string_view applicationVersion)
{
    if (!config.is_object())
        throw std::runtime_error("it is not an object");

    const Version ours(applicationVersion);
    // The first fit in iteration order wins, not the highest. For version 1.7 and blocks met as
    // 2.0, 1.5, 1.0, the first is passed over and 1.5 is returned. The pointer leads into `config`
    // and is valid only as long as that is.
    for (const auto& member : config.items()) {
        if (Version(member.key()) <= ours)
            return &member.value();
    }
    return nullptr;
}

void Loader::OnStart()
{
    WebViewSystem::Initialize();
    WebViewSystem::Get().Object().AddComponent<PageGestures>();
    Start(ShowingFailure(Configure()));
}

Routine Loader::Configure()
{
    const HttpResponse response = co_await RequestWebConfig();
    if (!response.Succeeded()) {
        Log::Error("Failed to load the web configuration from {}: {}", Config::ServerAddress(), response.Error());
        co_return co_await LoadingPage::ShowErrorWhenLoaded(response.TransferError);
    }
    if (!SelectMainInfo(response.Body))
        co_return co_await LoadingPage::ShowErrorWhenLoaded(NoConfigMessage);

    InstalledResources::Prepare();
    co_await WebViewSystem::WaitForLoading(LoadingType::BuiltIn);

    const auto requiredVersion = PlatformInfo("version").get<std::string>();
    // This test must come first: a block that makes the game outdated may lack `resourcesVersion`,
    // and reading it would throw.
    if (IsOutdated(requiredVersion))
        LoadingPage::ShowOutdated(requiredVersion);
    else if (InstalledResources::ReadVersion() < PlatformInfo("resourcesVersion").get<std::int64_t>())
        UpdateResources();
    else
        co_await StartLoading();
}

void Loader::UpdateResources()
{
    ResourceUpdate& update = Object().AddComponent<ResourceUpdate>();
    // Configure has ended by the time the update finishes, so the rest of loading is started as a
    // new routine with its own failure handling.
    m_UpdateFinished = update.OnFinish.Subscribe([this] { Start(ShowingFailure(StartLoading())); });
}

Routine Loader::StartLoading()
{
    // An update may just have brought the file that tells it.
    Settings::LoadModelsQuality();
    co_await LoadCatalogs();
    co_await RunSteps();
}

Routine Loader::LoadCatalogs()
{
    const std::filesystem::path mods = Config::ResourcesPath() / "catalog_mods.hash";
    if (std::filesystem::exists(mods))
        co_await Assets::LoadCatalogue(mods);
    co_await Assets::LoadCatalogue(Config::ResourcesPath() / "catalog_resources.hash");
    // Set last, because it releases everyone who waits in WaitForLoadedCatalogs.
    m_LoadedCatalogs = true;
}

Routine Loader::RunSteps()
{
    m_StepsHaveBegun = true;
    Log::Info("Started game loading");
    const auto began = std::chrono::steady_clock::now();

    for (const LoadingStep& step : LoadingSteps()) {
        // Leaves a frame between steps, so that the game is not held up by all of them in one go.
        co_await Wait::NextFrame();
        co_await step();
    }
    WebViewSystem::Load(LoadingType::Main);
    Vehicles::EngineSound::Initialize();

    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - began;
    Log::Info("Game loading finished in {:.3f} seconds", elapsed.count());
    // This alone may not finish loading: the event waits for "WebView" as well if that has not
    // been reported yet.
    OnModuleLoaded("Main");
}

} // namespace Quarro
