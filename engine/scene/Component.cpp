/*
 * Moves a component through its life. Changes of state end in `Refresh`, which compares what
 * should be live with what is and runs the hooks that are owed.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro {

void Component::SetEnabled(bool enabled)
{
    m_IsEnabled = enabled;
    if (m_Object)
        Refresh();
}

void Component::Destroy()
{
    if (!std::exchange(m_IsMarked, true))
        Scene::Get().m_MarkedComponents.emplace_back(this);
}

bool Component::IsDestroyed() const
{
    return m_IsMarked || m_Object->IsDestroyed();
}

void Component::Refresh()
{
    const auto mayRun = [this] { return m_Object->IsActive() && !m_IsRetired; };
    // `OnCreate` may deactivate the object or retire this component, so `mayRun` is asked again
    // afterwards.
    if (mayRun() && !std::exchange(m_WasCreated, true))
        Call(&Component::OnCreate);

    const bool isLive = m_IsEnabled && mayRun();
    // The flag changes before the hook runs, so a hook that calls `SetEnabled` finds the new state
    // and does not repeat itself.
    if (std::exchange(m_IsLive, isLive) == isLive)
        return;

    if (isLive)
        Scene::Get().Enlist(*this);
    else
        Scene::Get().Discharge(*this);
    Call(isLive ? &Component::OnEnable : &Component::OnDisable);
}

bool Component::Retire()
{
    if (std::exchange(m_IsRetired, true))
        return false;

    m_IsMarked = true;
    Refresh();
    if (m_WasCreated)
        Call(&Component::OnDestroy);
    m_Routines.StopAll();
    return true;
}

void Component::Call(void (Component::*hook)())
{
    Guarded([&] { (this->*hook)(); });
}

} // namespace Quarro
