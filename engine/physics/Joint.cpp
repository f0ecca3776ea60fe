/*
 * Hands enabling, disabling and breaking on to the joint's proxy.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/bullet/JointProxy.h"

namespace Quarro {

Joint::Joint() : m_Proxy(std::make_unique<Physics::JointProxy>(*this)) {}

Joint::~Joint() = default;

void Joint::Break()
{
    // Listeners find the bodies already released. `Destroy` comes last because `OnBreak` belongs
    // to the joint.
    m_Proxy->Disconnect();
    OnBreak.Raise();
    Destroy();
}

void Joint::OnEnable()
{
    m_Proxy->Enable();
}

void Joint::OnDisable()
{
    m_Proxy->Disable();
}

} // namespace Quarro
