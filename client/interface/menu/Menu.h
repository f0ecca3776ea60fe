#pragma once

#include "client/core/tasks/Intervals.h"
#include "engine/async/RoutineScope.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <optional>
#include <string>

namespace Quarro {

/// The game's side of the main menu: it fills the page's store, keeps the player's choice and starts the game.
/// The root makes it when loading has finished. Main thread only.
class Menu : public Service<Menu> {
public:
    Menu();

    /// Raised in this order as the first game starts, for a packager's online services and analytics.
    /// The game as it ships has neither, and reports to nobody.
    Event<> OnStartServices;
    Event<> OnStartAnalytics;

    /// Returns at once. The page gets the menu's data when the online count has come or failed.
    void Load();
    void Open();

    /// Mirrors the settings into the page's store. The menu does so whenever they are applied.
    static void UpdateSettings();

private:
    Routine SendData();
    Routine UpdateOnline();
    /// As a script's value; empty when the count is not to be had.
    static Task<std::string> GetOnline();

    void RegisterBindings();
    static void SaveConnectInfo(const std::string& server, const std::string& nickName);
    void StartGame();
    void SetupServices() const;
    static void UpdatePlayersList();
    static void UpdatePlayers();

    Subscription m_SettingsApplied;
    RoutineScope m_Routines;
    /// Runs from the opening of the menu until the first game starts.
    std::optional<ScopedInterval> m_UpdateOnlineInterval;
};

} // namespace Quarro
