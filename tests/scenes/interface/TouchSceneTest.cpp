#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/interface/camera/MainCamera.h"
#include "client/players/LocalPlayer.h"
#include "engine/platform/Window.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {

namespace {

using TouchScene = SceneFixture;

TEST_F(TouchScene, FingersWalkJumpTurnAndZoom)
{
    m_Launch.Touch = true;
    GameClient& game = Join();
    const SceneObject& player = Pools::Players().LocalPlayer().Object();
    const MainCamera& camera = MainCamera::Get();
    const Vec2 middle = Window::Get().Size() * 0.5f;
    game.Touch(TouchPhase::Start, middle);
    game.Touch(TouchPhase::End, middle);

    const Vec3 start = player.Position();
    const Vec3 ahead = camera.Object().Forward();
    const Vec2 stick = game.Locate("#stick");
    game.Touch(TouchPhase::Start, stick);
    game.Touch(TouchPhase::Move, stick - Vec2(0.0f, 100.0f));
    game.WaitFor([&] { return glm::dot(player.Position() - start, ahead) > 2.0f; }, "the walk");

    const Vec2 jump = game.Locate("#touch-jump");
    game.Touch(TouchPhase::Start, jump, 1);
    game.WaitFor([&] { return player.Position().y > start.y + 0.3f; }, "the jump");
    game.TakePicture("touch-controls");
    game.Touch(TouchPhase::End, jump, 1);

    // The map covers the stick, which lets go though the finger stays: back from the map, the player stands.
    const Vec2 map = game.Locate("#touch-map");
    game.Touch(TouchPhase::Start, map, 1);
    game.Touch(TouchPhase::End, map, 1);
    game.Locate("#map-close");
    game.Tap(Key::Escape);
    game.Locate("#stick");
    // A busy machine spends little game time on the page's round trips, so the jump may not have landed yet.
    game.Play(1.5f);
    const Vec3 back = player.Position();
    game.Play(1.0f);
    EXPECT_LT(glm::distance(player.Position(), back), 0.3f) << "the stick went on walking";
    game.Touch(TouchPhase::End, stick);

    const Vec3 right = camera.Object().Right();
    game.Touch(TouchPhase::Start, middle);
    for (float step = 1.0f; step <= 10.0f; ++step)
        game.Touch(TouchPhase::Move, middle + Vec2(20.0f * step, 0.0f));
    game.WaitFor([&] { return glm::dot(camera.Object().Forward(), right) > 0.2f; }, "the turn");

    const float distance = camera.Distance;
    game.Touch(TouchPhase::Start, middle - Vec2(200.0f, 0.0f), 1);
    game.Touch(TouchPhase::Move, middle, 1);
    game.WaitFor([&] { return camera.Distance > distance; }, "the zoom");
    EXPECT_LE(camera.Distance, camera.GetMaxDistance());
}

} // namespace

} // namespace Quarro::Testing
