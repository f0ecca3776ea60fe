#pragma once

#include "engine/input/Control.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Quarro {

/// A control that the page draws, working a key, a button or a stick as a second device would. It lets go when it
/// is disabled or destroyed.
class OnWebViewScreenControl : public Component {
public:
    const std::string& Path() const { return m_ControlPath; }
    /// With a path that names no control it does nothing.
    void SetPath(std::string path);

    virtual void OnTouchStart() = 0;
    virtual void OnTouchMove(Vec2 /*delta*/) {}
    void OnTouchEnd() { Send(Vec2()); }
    virtual void SetValue(float /*value*/) {}

    void OnDisable() override { Send(Vec2()); }

protected:
    void Send(Vec2 value) const;

private:
    std::string m_ControlPath;
    std::optional<Control> m_Control;
};

class OnWebViewScreenButton final : public OnWebViewScreenControl {
public:
    void OnTouchStart() override { SetValue(1.0f); }
    void SetValue(float value) override { Send({value, 0.0f}); }
};

/// A stick keeps the value it is sent. On a movement, such as the mouse's, the value counts for one frame.
class OnWebViewScreenStick : public OnWebViewScreenControl {
public:
    void OnTouchStart() override { Send(Vec2()); }
    void OnTouchMove(Vec2 delta) override { Send(delta); }
};

/// What tells a pad from a stick is only the control that the page points it at.
using OnWebViewScreenTouchPad = OnWebViewScreenStick;

} // namespace Quarro
