/*
 * Looks a control path up once and then drives that control through `InputDevices` with the values
 * sent; while no control is found, sending does nothing.
 */
#include "client/core/input/OnWebViewScreenControl.h"

#include "engine/base/Log.h"
#include "engine/input/InputDevices.h"

namespace Quarro {

void OnWebViewScreenControl::SetPath(std::string path)
{
    m_ControlPath = std::move(path);
    m_Control = Control::Find(m_ControlPath);
    if (!m_Control)
        Log::Warning("The page made an on-screen control for an unknown path: {}", m_ControlPath);
}

void OnWebViewScreenControl::Send(Vec2 value) const
{
    if (m_Control)
        InputDevices::Get().Drive(*m_Control, value);
}

} // namespace Quarro
