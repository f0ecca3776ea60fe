#pragma once

#include "client/core/input/InputBase.h"
#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace Quarro {

/// The game's end of a touch control that the page draws and tracks.
class VirtualControl {
public:
    virtual ~VirtualControl() = default;

    virtual void OnTouchStart() = 0;
    virtual void OnTouchMove(Vec2 /*delta*/) {}
    virtual void OnTouchEnd() = 0;
    /// Starts a frame: what the page reported since the last one becomes what readers see.
    virtual void Reset() {}

    virtual bool GetButton(InputBase::ButtonAction /*action*/) const { return false; }
    virtual float GetAxis(std::string_view /*name*/) const { return 0.0f; }
};

/// A control with two axes, which read zero while it is not touched.
class VirtualAxis : public VirtualControl {
public:
    explicit VirtualAxis(std::string horizontalInputName) : m_HorizontalInputName(std::move(horizontalInputName)) {}

    void OnTouchStart() override { SetPressed(true); }
    void OnTouchEnd() override { SetPressed(false); }
    /// Every name but the horizontal one reads y.
    float GetAxis(std::string_view name) const override;

protected:
    Vec2 m_Delta;

private:
    void SetPressed(bool pressed);

    std::string m_HorizontalInputName;
    bool m_Pressed = false;
};

/// Reads where the page last put it.
class VirtualJoystick : public VirtualAxis {
public:
    using VirtualAxis::VirtualAxis;

    void OnTouchMove(Vec2 delta) override { m_Delta = delta; }
};

/// Reads, for one frame, how far the finger moved during the frame before.
class VirtualTouchpad : public VirtualAxis {
public:
    using VirtualAxis::VirtualAxis;

    void OnTouchMove(Vec2 delta) override { m_NextDelta += delta; }
    void Reset() override;

private:
    Vec2 m_NextDelta;
};

/// Each press and each release shows for exactly one frame, even when both came within one.
class VirtualButton : public VirtualControl {
public:
    void OnTouchStart() override;
    void OnTouchEnd() override;
    void Reset() override;
    bool GetButton(InputBase::ButtonAction action) const override;

private:
    struct Edges {
        bool WentDown = false;
        bool WentUp = false;
    };

    bool m_Pressed = false;
    Edges m_ThisFrame;
    Edges m_NextFrame;
};

} // namespace Quarro
