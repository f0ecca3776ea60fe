/*
 * Checks the report on what lies straight ahead of the camera by reading the scripts it sends to
 * the page. Each test step clears those scripts first, so the expected list is exact: one line for
 * a miss, two for a hit.
 */
#include "client/interface/developer/CollisionDebug.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/client/core/RootFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CollisionDebugTest : public RootFixture {
protected:
    CollisionDebugTest() { m_Page->Scripts.clear(); }

    /// A map object 20 m ahead of the camera, whose box sits below its "Collision" child.
    void PlaceMapObject()
    {
        // The collider sits two levels down, and the report has to climb from it to this object
        // for the name and pose. The box is 4 wide around x = 1, so it spans -1 to 3 and still
        // crosses the camera's line along z.
        SceneObject& object = SceneObject::Create("lamp_post_02");
        object.SetPosition({1, 0, 20});
        object.SetEulerAngles({0, 90, 0});
        SceneObject& collision = SceneObject::Create("Collision", &object);
        SceneObject::Create("Box", &collision).AddComponent<BoxCollider>().SetSize({4, 4, 4});
        RunFrames(3);
    }

    PhysicsWorld m_Physics;
    Renderer m_Renderer;
    Camera& m_Camera = SceneObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(CollisionDebugTest, NamesTheMapObjectAheadOrSaysThatNothingIsThere)
{
    ReportCollisionAhead();
    EXPECT_THAT(m_Page->Scripts, ElementsAre(HasSubstr("[Collision Debug] Has hit: False")));

    PlaceMapObject();
    m_Page->Scripts.clear();
    ReportCollisionAhead();
    EXPECT_THAT(m_Page->Scripts,
                ElementsAre(HasSubstr("[Collision Debug] Has hit: True"),
                            HasSubstr("[Collision Debug] Hit object: lamp_post_02, position: (1.00, 0.00, 20.00), "
                                      "rotation: (0.00, 90.00, 0.00)")));
    EXPECT_THAT(m_Page->Scripts.front(), HasSubstr("BEBEBE"));

    m_Page->Scripts.clear();
    // The object stays where it is; turning the camera away is enough to miss it.
    m_Camera.Object().SetEulerAngles({0, 180, 0});
    ReportCollisionAhead();
    EXPECT_THAT(m_Page->Scripts, ElementsAre(HasSubstr("Has hit: False")));
}

} // namespace
} // namespace Quarro::Testing
