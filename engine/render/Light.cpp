/*
 * Enters an enabled light in the scene's roster, if there is a scene.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace Quarro {

void Light::OnEnable()
{
    if (RenderScene* scene = RenderScene::Find())
        m_Seat.Join(scene->Lights, *this);
}

} // namespace Quarro
