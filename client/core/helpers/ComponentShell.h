#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

namespace Quarro {

/// Lets two independent switches drive one component: it is enabled while it is active and not culled.
/// The shell may outlive the component.
class ComponentShell {
public:
    explicit ComponentShell(Component& component) : m_Component(&component), m_IsActive(component.IsEnabled()) {}

    void SetActive(bool active)
    {
        m_IsActive = active;
        UpdateState();
    }

    void SetCulled(bool culled)
    {
        m_IsCulled = culled;
        UpdateState();
    }

    void UpdateState()
    {
        if (m_Component)
            m_Component->SetEnabled(m_IsActive && !m_IsCulled);
    }

    template <class T>
    T* As() const
    {
        return dynamic_cast<T*>(m_Component.Get());
    }

private:
    Handle<Component> m_Component;
    bool m_IsCulled = false;
    bool m_IsActive;
};

} // namespace Quarro
