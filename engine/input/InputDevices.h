#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/input/Control.h"

#include <array>
#include <bitset>
#include <span>
#include <variant>
#include <vector>

namespace Quarro {

class Window;

/// The state of the keyboard, the mouse, the gamepads and the fingers, steady for the length of a frame.
/// Positions and movements are in pixels from the bottom left, y upwards. Main thread only.
class InputDevices : public Service<InputDevices> {
public:
    struct Touch {
        int Finger = 0;
        Vec2 Position{};
    };

    /// A control counts as pressed from this value up.
    static constexpr float PressPoint = 0.5f;
    /// What "<Mouse>/scroll" reads for one notch of the wheel.
    static constexpr float ScrollPerNotch = 120.0f;

    /// Each frame starts by taking in what the window has reported since the last. The window outlives this.
    explicit InputDevices(Window& window);

    /// Raised after each change, so that a release and a new press within one frame are both seen. A key or button that
    /// went down and up again between two frames is down for the next frame, and comes up in the one after; whatever it
    /// does after that release within the same frame takes the release's place, so nothing shows more than a frame
    /// late. A stick or trigger shows the last value it gave.
    Event<> OnChanged;
    /// Raised once a frame, after the last change.
    Event<> OnUpdated;

    /// Works a control as if from a second device, from the next frame on. This is how on-screen controls reach the
    /// actions. A single control takes x; a movement is added to that frame's.
    void Drive(const Control& control, Vec2 value);

    /// A single control gives its value in x.
    Vec2 Read(const Control& control) const;
    bool IsPressed(const Control& control) const;
    bool WasPressedThisFrame(const Control& control) const { return m_WentDown[control.Channel]; }
    bool WasReleasedThisFrame(const Control& control) const { return m_WentUp[control.Channel]; }

    Vec2 MousePosition() const { return m_MousePosition; }
    /// Oldest first.
    std::span<const Touch> Touches() const { return m_Touches; }

private:
    using Channels = std::array<float, InputChannel::Count>;

    struct DrivenValue {
        std::size_t Channel = 0;
        float Value = 0.0f;
    };

    /// A change that waits for the next frame.
    struct HeldBackValue {
        bool IsDriven = false;
        std::size_t Channel = 0;
        float Value = 0.0f;
    };

    void Update();
    void Apply(const DeviceEvent& event);
    void Apply(const DrivenValue& driven);
    void Apply(const TouchEvent& touch);
    void ReleaseHardware();
    void Set(Channels& source, std::size_t channel, float value);
    void DropHeldBack(bool isDriven, std::size_t channel);
    void Move(std::size_t channel, float amount);
    float Value(std::size_t channel) const;
    Vec2 FromBottomLeft(Vec2 position) const;

    Window& m_Window;
    std::vector<std::variant<DeviceEvent, DrivenValue>> m_Pending;
    /// Releases of buttons that went down in the same frame: at most one for each channel of each source.
    std::vector<HeldBackValue> m_HeldBack;
    Channels m_Hardware{};
    Channels m_Driven{};
    /// The frame's movements while they are still being added up.
    Channels m_Gathered{};
    std::bitset<InputChannel::Count> m_WentDown;
    std::bitset<InputChannel::Count> m_WentUp;
    Vec2 m_MousePosition{};
    std::vector<Touch> m_Touches;
    Subscription m_WindowEvents;
    Subscription m_FrameStarts;
};

} // namespace Quarro
