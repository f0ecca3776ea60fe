#pragma once

#include "client/core/input/DeviceInput.h"
#include "client/interface/camera/MainCamera.h"
#include "client/interface/ui/UI.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/client/core/input/InputFixture.h"
#include "tests/client/core/page/FakePage.h"
#include "tests/engine/assets/TestContent.h"

namespace Quarro::Testing {

/// The `UI` layer under a page that the test plays, and a camera at the origin that looks along z. Nothing is drawn.
class InterfaceFixture : public InputFixture {
protected:
    explicit InterfaceFixture(ForceInputType input = ForceInputType::Standalone)
    {
        SceneObject::Create("Game").AddComponent<DeviceInput>(DeviceInputOptions{input});
        SceneObject::Create("UI").AddComponent<UI>();
    }

    TestContent m_Content;
    PhysicsWorld m_Physics;
    Renderer m_Renderer;
    FakePage m_Page;
    Camera& m_Camera = SceneObject::Create("Camera").AddComponent<Camera>();
    MainCamera& m_Rig = m_Camera.Object().AddComponent<MainCamera>();
};

} // namespace Quarro::Testing
