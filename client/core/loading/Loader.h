#pragma once

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <set>
#include <string>
#include <string_view>

namespace Quarro {

/// Takes the client from a bare start to the menu: the web configuration, the resource update, the catalogues, the
/// loading steps and the main page. Whatever stops it leaves the player on the loading page, which says why.
class Loader final : public Component, public Service<Loader> {
public:
    /// Raised once, when the steps are done and the main page is up. The root subscribes first.
    static inline Event<> OnLoadingFinished;

    static bool HasLoaded() { return Find() && Get().m_PendingModules.empty(); }
    /// From the first loading step until loading has finished.
    static bool IsLoading() { return Find() && Get().m_StepsHaveBegun && !HasLoaded(); }

    /// Assets can be loaded by address once this is over. Where there is no loader it is over at once.
    static Waiting WaitForLoadedCatalogs();

    /// "Main" and "WebView" are waited for; any other name, or a second report, changes nothing.
    static void OnModuleLoaded(std::string_view name);

    /// The first block of the web configuration that is not meant for a later version than `applicationVersion`; null
    /// when there is none. Throws when the document is malformed.
    static const Json* GetVersionConfig(const Json& config, std::string_view applicationVersion);

    void OnStart() override;

private:
    Routine Configure();
    void UpdateResources();
    Routine StartLoading();
    Routine LoadCatalogs();
    Routine RunSteps();

    std::set<std::string, std::less<>> m_PendingModules{"Main", "WebView"};
    bool m_LoadedCatalogs = false;
    bool m_StepsHaveBegun = false;
    Subscription m_UpdateFinished;
};

} // namespace Quarro
