/*
 * Checks the angles sent for an edited object's rotation, and the drag that turns pointer travel
 * into movement, rotation or scale along one axis of the object.
 */
#include "client/world/editing/AxisDrag.h"
#include "client/world/editing/EditReports.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Matchers.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {
namespace {

TEST(EditReportsTest, TheAnglesSentUndoTheTurnsAboutXThenZThenY)
{
    // Z, the middle turn, stays within 90 degrees either way in each sample, so the angles have a
    // single answer.
    for (const Vec3& degrees : {Vec3(0, 90, 0), Vec3(20, -130, 45), Vec3(-170, 10, -80)}) {
        const Quat rotation = Math::AngleAxis(degrees.x, Axis::Right) * Math::AngleAxis(degrees.z, Axis::Forward) *
                              Math::AngleAxis(degrees.y, Axis::Up);
        EXPECT_THAT(EditReports::RotationToSend(rotation), IsNear(-degrees, 0.01f));
    }
}

using AxisDragTest = RuntimeFixture;

TEST_F(AxisDragTest, ThePointersTravelMovesTurnsOrScalesAlongTheObjectsOwnAxis)
{
    SceneObject& object = SceneObject::Create("Edited");
    object.SetEulerAngles({0, 90, 0});
    AxisDrag drag(Axis::Forward * 1.7f, false);

    drag.MoveTo({500, 0, 0}, AxisMoveMode::Movement, object);
    EXPECT_EQ(object.Position(), Vec3());
    // The first call only marked the pointer's place. 1000 further gives 3 units along the
    // object's own forward, here X; the axis length of 1.7 does not count.
    drag.MoveTo({1500, 0, 0}, AxisMoveMode::Movement, object);
    EXPECT_THAT(object.Position(), IsNear(Vec3(3, 0, 0)));

    // The pointer's place carries over between modes: 1000 back gives -30 degrees, read as 330.
    drag.MoveTo({500, 0, 0}, AxisMoveMode::Rotation, object);
    EXPECT_THAT(object.EulerAngles(), IsNear(Vec3(0, 90, 330), 0.01f));

    // Scaling adds, so a z of 0 can grow: 100 of travel gives 0.3. The negative x comes back as 0.
    object.SetLocalScale({-0.001f, 1, 0});
    drag.MoveTo({600, 0, 0}, AxisMoveMode::Scaling, object);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(0, 1, 0.3f), 1e-5f));
}

} // namespace
} // namespace Quarro::Testing
