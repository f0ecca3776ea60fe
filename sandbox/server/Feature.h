#pragma once

namespace Quarro::Sandbox::Server {

struct Player;
class Realm;

/// One thing that the server offers, in a file of its own under `features/`. Its constructor registers its commands
/// and message handlers with the realm; the hooks reach the features in the order they were added, for bots too.
class Feature {
public:
    explicit Feature(Realm& realm) : m_Realm(realm) {}
    virtual ~Feature() = default;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    /// Every feature is in place, and nobody has connected yet.
    virtual void OnOpen() {}
    /// The player has an id, and knows of the others.
    virtual void OnJoin(Player& /*player*/) {}
    /// The player stands in the world: after joining, dying or spectating.
    virtual void OnSpawn(Player& /*player*/) {}
    /// The player is about to be forgotten.
    virtual void OnQuit(Player& /*player*/) {}
    /// Every `Realm::TickSeconds`.
    virtual void OnTick() {}

protected:
    Realm& m_Realm;
};

} // namespace Quarro::Sandbox::Server
