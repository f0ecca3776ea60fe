/*
 * Registers spheres with the culling component, runs frames and reads back what each owner was
 * told through its callback. A sphere is culled when it is out of the camera's sight or too far
 * away, and its owner hears only of changes.
 */
#include "client/world/lights/LightsCulling.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LightsCullingTest : public RuntimeFixture {
protected:
    /// An owner is the list of what it was told.
    using Owner = std::vector<bool>;

    void Add(Owner& owner, const Vec3& position)
    {
        // The owner's address is its key and the callback holds a reference to it, so an owner
        // must not move while registered.
        m_Culling.AddObject(&owner, position, 25.0f, [&owner](bool culled) { owner.push_back(culled); });
    }

    Renderer m_Renderer;
    Camera& m_Camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Global::LightsCulling& m_Culling = SceneObject::Create("Systems").AddComponent<Global::LightsCulling>();
};

TEST_F(LightsCullingTest, OwnersHearOfTheirOwnSphereAlsoAfterOthersHaveLeft)
{
    Owner near, far, behind;
    Add(near, {0, 0, 124});
    Add(far, {0, 0, 126});
    Add(behind, {0, 0, -80});
    // A second add under the same owner is ignored: had it counted, near would have been told true
    // as well.
    Add(near, {0, 0, -80});
    // With a radius of 25, near begins at 99 and far at 101, on either side of a reach of 100.
    RunFrames(2);

    m_Culling.RemoveObject(&near);
    m_Culling.RemoveObject(&near);
    m_Culling.SetPosition(&near, {});
    m_Culling.SetPosition(&behind, {0, 0, 10});
    RunFrames(2);
    EXPECT_THAT(near, ElementsAre(false));
    EXPECT_THAT(far, ElementsAre(true));
    EXPECT_THAT(behind, ElementsAre(true, false));
}

TEST_F(LightsCullingTest, OwnersBeyondTheLimitAreNeverCulledAndCostOneWarning)
{
    // The vector gets its full size at once, so the registered addresses stay valid. Two owners
    // exceed the limit, yet one warning is expected.
    std::vector<Owner> owners(Global::LightsCulling::MaxSpheres + 2);
    for (Owner& owner : owners)
        Add(owner, {0, 0, -80});
    RunFrames();
    EXPECT_THAT(owners[999], ElementsAre(true));
    EXPECT_THAT(owners[1000], IsEmpty());
    EXPECT_EQ(m_Log.Messages(LogType::Warning).size(), 1u);
}

} // namespace
} // namespace Quarro::Testing
