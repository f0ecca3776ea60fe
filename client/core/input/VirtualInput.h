/*
 * Answers queries about named buttons and axes by passing them on to the controls manager that is
 * registered at the moment. With none registered, no button is active and each axis reads zero.
 */
#pragma once

#include "client/core/input/InputBase.h"
#include "client/core/input/VirtualControlsManager.h"
#include "engine/base/Handle.h"

namespace Quarro {

/// The named buttons and axes on the page's touch controls.
class VirtualInput : public InputBase {
public:
    void RegisterVirtualControlsManager(VirtualControlsManager& manager) { m_Manager = &manager; }
    void UnregisterVirtualControlsManager() { m_Manager.Reset(); }

    bool GetButton(std::string_view name, ButtonAction action) const override
    {
        return m_Manager && m_Manager->GetButton(name, action);
    }

    float GetAxis(std::string_view name) const override { return m_Manager ? m_Manager->GetAxis(name) : 0.0f; }
    // No smoothing is applied here, so both readings are the same.
    float GetAxisRaw(std::string_view name) const override { return GetAxis(name); }

private:
    Handle<VirtualControlsManager> m_Manager;
};

} // namespace Quarro
