#pragma once

#include "tests/scenes/support/SceneFixture.h"

#include <set>

namespace Quarro {
class Character;
}

namespace Quarro::Players {
class Player;
}

namespace Quarro::Testing {

/// What a player's body has been doing: "reacting", "dying", "firing", "reloading", "striking". It looks after every
/// frame, so that a watcher who waits on a slow machine misses nothing short.
class Diary {
public:
    /// Of the local player without an id.
    explicit Diary(std::optional<int> playerId = std::nullopt);

    bool Has(const std::string& deed) const { return m_Deeds.contains(deed); }
    const std::set<std::string>& Deeds() const { return m_Deeds; }
    void Clear() { m_Deeds.clear(); }

private:
    void Note();

    std::optional<int> m_PlayerId;
    std::set<std::string> m_Deeds;
    Subscription m_Frames;
};

/// The local player's diary of the process that asks for it first, kept until that process ends. For the other client.
Diary& OwnDiary();

/// Doing, as a diary names it.
bool IsDoing(const Character& rig, const std::string& deed);

/// A report of damage that a client has sent the server.
struct DamageReport {
    bool IsTaken = false;
    int OtherId = 0;
    float Damage = 0.0f;
    int Weapon = 0;
};

/// Alice and Bob on the empty square, where Alice aims low and Bob stands where she can hit him.
class Duel : public SceneFixture {
protected:
    Duel() { m_ServerOptions.IsFurnished = false; }

    /// Both join, and Alice sees Bob's body.
    void Meet();
    OtherClient& Bob() { return *m_Bob; }
    int BobsId() const { return m_BobId; }
    /// Bob as Alice sees him. Throws when she does not.
    const Players::Player& BobSeen() const;
    /// Null while Alice sees no body of his.
    const Character* BobsRigSeen() const;
    void BobSays(const std::string& text);
    /// Whether Bob's own client has him doing that now.
    bool IsBobDoing(const std::string& deed);

    /// Asks for the weapon and waits until it is in Alice's hand.
    void Arm(const std::string& command, int number);
    /// Raises the weapon and lowers the aim until it falls a metre below the camera.
    void AimLow();
    /// Where Alice's aim passes so high over the square, on the square.
    Vec3 Sights(float height) const;
    /// Sends Bob there, facing north, and waits until Alice sees him there, and neither has him reeling or down.
    void PutBob(const Vec3& feet);

    /// What the server has heard from that player, oldest first.
    std::vector<DamageReport> DamageReportsFrom(int playerId);
    std::size_t BulletsHeard() { return Server().Heard(Sandbox::Server::Packet::BulletSync).size(); }

private:
    OtherClient* m_Bob = nullptr;
    int m_BobId = 0;
};

} // namespace Quarro::Testing
