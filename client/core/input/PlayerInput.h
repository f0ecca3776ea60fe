#pragma once

#include "client/core/input/InputBase.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace Quarro {

enum class LookVectorMode { Smoothed, EngineSmoothed, Raw, Manual };

/// How a look vector would be formed from two named axes. The camera reads the `Look` action instead.
struct LookSettings {
    std::string HorizontalLookInputName = "Mouse X";
    std::string VerticalLookInputName = "Mouse Y";
    LookVectorMode LookMode = LookVectorMode::Smoothed;
    Vec2 LookSensitivity{2.0f, 2.0f};
    float LookSensitivityMultiplier = 1.0f;
    int SmoothLookSteps = 20;
    float SmoothLookWeight = 0.5f;
    float SmoothExponent = 1.05f;
    float LookAccelerationThreshold = 0.4f;
};

/// Buttons and axes by name, wherever they come from, and the gestures that can be made with a button.
/// The gestures measure real time, and must be asked every frame.
class PlayerInput : public Component {
public:
    LookSettings Look;
    Vec2 RawLookVector;
    Vec2 CurrentLookVector;

    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

    /// True at the second of two quick presses.
    bool GetDoublePress(const std::string& name);
    /// True at the release of a short press.
    bool GetTap(const std::string& name);
    /// True once the button has been held that long: from then on, or only at its release.
    bool GetLongPress(const std::string& name, float durationSeconds, bool waitForRelease);

    /// The first finger, or else the mouse, in pixels from the bottom left.
    Vec2 GetMousePosition() const;
    Vec2 GetLookVector(bool smoothed) const { return smoothed ? CurrentLookVector : RawLookVector; }
    bool IsCursorVisible() const;

    virtual void EnableGameplayInput(bool enable);
    virtual void OnApplicationFocus(bool hasFocus) { m_Focus = hasFocus; }

protected:
    /// Who answers the queries just now. With none, everything is at rest.
    virtual const InputBase* Source() const = 0;

private:
    bool Ask(std::string_view name, InputBase::ButtonAction action) const;

    std::map<std::string, double> m_ButtonDownTime;
    std::map<std::string, double> m_ButtonUpTime;
    bool m_Focus = true;
};

} // namespace Quarro
