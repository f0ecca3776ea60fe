/*
 * Fills in the saved server and nickname that Menu::StartGame reads, then moves the page on from
 * the menu. Menu::Open calls ChooseForPlayer and ProcessLogin in that order before it starts the
 * game.
 */
#include "client/interface/menu/AutoLogin.h"

#include "client/core/page/WebViewSystem.h"
#include "client/interface/menu/ServerList.h"
#include "engine/base/Preferences.h"

#include <nlohmann/json.hpp>

namespace Quarro {
namespace {

constexpr float StoreSeconds = 0.1f;

} // namespace

void AutoLogin::ChooseForPlayer() const
{
    Preferences& store = Preferences::Get();
    const Json servers = ServerList::Listed();
    // A saved choice is kept; only when there is none does the first key of a list that is not
    // empty take its place.
    if (store.GetString(ServerList::ServerKey, ServerList::NoServer) == ServerList::NoServer && !servers.empty())
        store.SetString(ServerList::ServerKey, servers.begin().key());
    StoreNickName();
    store.Flush();
}

void AutoLogin::ProcessLogin()
{
    if (!Enabled)
        return;
    WebViewSystem::ExecuteJavaScript("hideInterface('Menu');interface('Menu').setPage('pause');");
    // Writes the name again every 0.1 seconds, over whatever else was stored under that key, such
    // as a name from Menu::SaveConnectInfo.
    m_Interval = Intervals::Create(StoreSeconds, [this] { StoreNickName(); });
}

void AutoLogin::OnDestroy()
{
    // The interval's callback holds this, so it must not outlive the component.
    Intervals::Remove(m_Interval);
}

void AutoLogin::StoreNickName() const
{
    if (!NickName.empty())
        Preferences::Get().SetString(ServerList::NickNameKey, NickName);
}

} // namespace Quarro
