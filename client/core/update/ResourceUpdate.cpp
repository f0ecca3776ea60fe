/*
 * Runs an update as one coroutine, Run, which fetches the lists, checks the folder, asks for
 * confirmation, downloads, extracts and records the version. OnUpdate works beside it: while
 * m_State is Download it drives the held downloads each frame, and about once a second it sends
 * the page the progress of the current state. The background jobs report through m_StateProgress.
 * Fail sets m_State to Failed, which keeps Run from calling Finish.
 */
#include "client/core/update/ResourceUpdate.h"

#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/loading/LoadingPage.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/update/CacheCheck.h"
#include "client/core/update/Extraction.h"
#include "client/core/update/InstalledResources.h"
#include "engine/async/Jobs.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quarro {
namespace {

constexpr std::size_t ConcurrentDownloads = 5;
constexpr int DownloadAttempts = 20;
constexpr float StatusSeconds = 1.0f;
constexpr std::string_view ShowProgress = "interface('Loading').update";

Task<std::string> RequestWebConfig(std::string file)
{
    HttpResponse response = co_await HttpClient::Get().Fetch(std::move(file));
    if (!response.Succeeded())
        throw std::runtime_error(response.Error());
    co_return std::move(response.Body);
}

} // namespace

void ResourceUpdate::OnStart()
{
    Start(Run());
}

void ResourceUpdate::OnUpdate()
{
    if (m_State == State::Download) {
        for (const HeldDownload& held : m_FileDownloads)
            held.Download->Update();
    }
    UpdateStatus(Time::UnscaledDelta());
}

void ResourceUpdate::OnDestroy()
{
    // Without this, a job that is still running would go on working in the folder for a component
    // that is gone.
    m_StateProgress->Cancel();
    m_FileDownloads.clear();
    WebViewSystem::UnregisterFromEvent(m_ConfirmationBinding);
}

Routine ResourceUpdate::Run()
{
    try {
        // Inside the try, so that a missing "cdn" is shown on the loading page like other
        // failures.
        m_CDN = fmt::format("{}/{}", Game::MainInfo().at("cdn").get<std::string>(), Config::Platform);
        InstalledResources::BeginUpdate();
        co_await LoadFilesInfo();
        co_await Check();
        if (!m_DownloadQueue.empty()) {
            co_await Confirmation();
            co_await DownloadAll();
            co_await Extract();
        }
        // Extract reports a failed archive through Fail without throwing, so the state has to be
        // looked at before the version is recorded.
        if (m_State != State::Failed)
            Finish();
    } catch (const std::exception& failure) {
        m_State = State::Failed;
        LoadingPage::ShowError(failure.what());
        // Thrown on, so that the routine ends as failed and not as if it had run to its end.
        throw;
    }
}

Task<void> ResourceUpdate::LoadFilesInfo()
{
    const std::string files = co_await RequestWebConfig(m_CDN + "/files.json");
    const std::string archives = co_await RequestWebConfig(m_CDN + "/archives.json");
    // Assigned only once both lists have parsed. It is const, so the jobs can read it without a
    // lock.
    m_List = std::make_shared<const ResourceList>(ResourceList::Parse(files, archives));
}

Task<void> ResourceUpdate::Check()
{
    m_State = State::Check;
    // The job captures the folder and two shared pointers by value, and not this, so that it
    // touches no member of the component.
    m_DownloadQueue = co_await Jobs::Run([folder = Config::ResourcesPath(), list = m_List, progress = m_StateProgress] {
        return CheckCache(folder, *list, *progress);
    });
}

Task<void> ResourceUpdate::Confirmation()
{
    std::int64_t totalBytes = 0;
    for (const ResourceInfo& resource : m_DownloadQueue)
        totalBytes += resource.Size;
    // A queue of empty files needs no consent and is still downloaded.
    if (totalBytes == 0)
        co_return;

    // The amount is in KiB, rounded down: 1536 bytes are announced as 1, and fewer than 1024 as 0.
    WebViewSystem::TriggerEvent("ShowDownloadConfirmation", totalBytes / 1024);
    // An automatic login counts as consent, so such a launch does not wait. This is set before the
    // handler is registered and so cannot overwrite its answer.
    m_IsConfirmed = Config::Launch().AutoLogin.has_value();
    m_ConfirmationBinding =
        WebViewSystem::RegisterForEvent("UpdateDownloadConfirmed", [this] { m_IsConfirmed = true; });
    co_await Wait::Until([this] { return m_IsConfirmed; });
}

Task<void> ResourceUpdate::DownloadAll()
{
    WebViewSystem::Call("App.showLoading");
    m_State = State::Download;
    WebViewSystem::Call(ShowProgress, "download", 0);

    // At most one download starts per frame, and no more than five are held at once. The loop
    // keeps a reference into m_DownloadQueue across its waits, so the queue must not change until
    // it ends.
    for (const ResourceInfo& resource : m_DownloadQueue) {
        co_await Wait::NextFrame();
        co_await Wait::Until([this] { return m_FileDownloads.size() < ConcurrentDownloads; });
        DownloadFile(resource);
    }
    // A download that failed is held for good, and the update goes no further than this.
    co_await Wait::Until([this] { return m_FileDownloads.empty(); });
}

void ResourceUpdate::DownloadFile(const ResourceInfo& resource)
{
    ++m_StartedDownloads;
    const auto held = m_FileDownloads.emplace(m_FileDownloads.end());
    held->Download = std::make_unique<FileDownload>(m_CDN + "/files/" + HttpClient::EncodePath(resource.Path),
                                                    Config::ResourcesPath() / resource.Path, resource.Size,
                                                    resource.Hash, DownloadAttempts);

    FileDownload& download = *held->Download;
    // HeldDownload declares Handlers after Download, so the subscriptions are released before the
    // download they belong to.
    held->Handlers.push_back(download.OnProgress.Subscribe([this](std::int64_t bytes) { m_Speed.Count(bytes); }));
    held->Handlers.push_back(download.OnCompleted.Subscribe([this, held] { m_FileDownloads.erase(held); }));
    held->Handlers.push_back(download.OnFailed.Subscribe([this, path = resource.Path](const std::string& message) {
        Fail(path, message);
        Log::Error("Failed to download file {}. Reason: {}", path, message);
    }));
}

Task<void> ResourceUpdate::Extract()
{
    m_State = State::Extract;
    // The check used the same object, and its last percentage would otherwise be shown for the
    // extraction.
    m_StateProgress->Restart();
    WebViewSystem::Call(ShowProgress, "extract", 0);

    const std::optional<ResourceFailure> failure =
        co_await Jobs::Run([folder = Config::ResourcesPath(), list = m_List, progress = m_StateProgress] {
            return ExtractArchives(folder, *list, *progress);
        });
    if (failure) {
        Fail(failure->Path, failure->Message);
        Log::Error("Failed to extract file {}. Reason: {}", failure->Path, failure->Message);
    }
}

void ResourceUpdate::Finish()
{
    WebViewSystem::ExecuteJavaScript("interface('Loading').state = 'loading'");
    // Recorded before OnFinish is raised, so its handlers run with the version already in place. A
    // missing member throws here, before the event, and Run shows the error.
    InstalledResources::FinishUpdate(Game::MainInfo().at(Config::Platform).at("resourcesVersion").get<std::int64_t>());
    OnFinish.Raise();
    Destroy();
}

void ResourceUpdate::Fail(const std::string& path, const std::string& message)
{
    // UpdateStatus sends nothing in this state, so no progress message follows the failure, and
    // OnUpdate stops driving the other downloads.
    m_State = State::Failed;
    WebViewSystem::Call("interface('Loading').onFailed", path, message);
}

void ResourceUpdate::UpdateStatus(float seconds)
{
    m_UpdateStatusTime += seconds;
    if (m_UpdateStatusTime < StatusSeconds)
        return;

    // With frames of 0.4 seconds the total reaches 1.2 on the third. The whole 1.2 goes to the
    // speed and counting restarts at 0, so no time is lost from the measurement.
    const float elapsed = std::exchange(m_UpdateStatusTime, 0.0f);
    if (m_State == State::Check)
        WebViewSystem::Call(ShowProgress, "check", m_StateProgress->Percent());
    else if (m_State == State::Download)
        UpdateDownloadStatus(elapsed);
    else if (m_State == State::Extract)
        WebViewSystem::Call(ShowProgress, "extract", m_StateProgress->Percent());
}

void ResourceUpdate::UpdateDownloadStatus(float seconds)
{
    if (m_FileDownloads.empty())
        return;

    m_Speed.Advance(seconds);
    // The percentage counts downloads started, not finished: 50 of 200 give 25. Multiplying first
    // keeps the integer division from giving 0. The divisor is not 0, because Run downloads only
    // when the queue holds something.
    if (const std::optional<std::int64_t> speed = m_Speed.KibibytesPerSecond())
        WebViewSystem::Call(ShowProgress, "download", m_StartedDownloads * 100 / m_DownloadQueue.size(), *speed);
}

} // namespace Quarro
