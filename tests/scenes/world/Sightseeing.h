#pragma once

#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {

/// A player without a body, whose camera and clock the server sets. Points are in the engine's axes.
class Sightseeing : public SceneFixture {
protected:
    Sightseeing() { m_ServerOptions.SpawnsPlayers = false; }

    /// Joins, and hides the page so that only the world is in the pictures.
    GameClient& Arrive();
    void SetTime(int hour, int minute = 0);
    /// Returns when the camera is there and everything within the draw distance has loaded.
    void FlyTo(const Vec3& position, const Vec3& lookAt, int milliseconds = 0);

private:
    Vec3 m_LookAt;
};

} // namespace Quarro::Testing
