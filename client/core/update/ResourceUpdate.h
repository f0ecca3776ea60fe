#pragma once

#include "client/core/update/DownloadSpeed.h"
#include "client/core/update/FileDownload.h"
#include "client/core/update/ResourceList.h"
#include "client/core/update/WorkProgress.h"
#include "engine/base/Event.h"
#include "engine/html/PageEvent.h"
#include "engine/scene/Component.h"

#include <list>
#include <memory>
#include <vector>

namespace Quarro {

/// Brings the resources folder to the version that `Game::MainInfo` names, and tells the loading page how it goes.
/// The version is recorded last, so an update that is cut short at any moment is taken up again by the next start.
class ResourceUpdate final : public Component {
public:
    enum class State : std::uint8_t { None, Check, Download, Extract, Failed };

    /// Raised once, when every file is right. The component then destroys itself.
    Event<> OnFinish;

    State CurrentState() const { return m_State; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct HeldDownload {
        std::unique_ptr<FileDownload> Download;
        Subscriptions Handlers;
    };

    Routine Run();
    Task<void> LoadFilesInfo();
    Task<void> Check();
    Task<void> Confirmation();
    Task<void> DownloadAll();
    void DownloadFile(const ResourceInfo& resource);
    Task<void> Extract();
    void Finish();
    void Fail(const std::string& path, const std::string& message);

    void UpdateStatus(float seconds);
    void UpdateDownloadStatus(float seconds);

    State m_State = State::None;
    std::string m_CDN;
    /// Shared with the jobs, which may outlast the component.
    std::shared_ptr<const ResourceList> m_List;
    std::shared_ptr<WorkProgress> m_StateProgress = std::make_shared<WorkProgress>();

    PageBinding m_ConfirmationBinding = PageBinding::None;
    bool m_IsConfirmed = false;

    std::vector<ResourceInfo> m_DownloadQueue;
    std::size_t m_StartedDownloads = 0;
    std::list<HeldDownload> m_FileDownloads;
    DownloadSpeed m_Speed;
    float m_UpdateStatusTime = 0.0f;
};

} // namespace Quarro
