#include "engine/input/Control.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <vector>

namespace Quarro {

namespace {

using Shape = Control::Shape;

struct NamedControl {
    std::string Path;
    std::string Label;
    Control Value;
};

class ControlList {
public:
    ControlList()
    {
        for (std::size_t channel = InputChannel::Of(Key::Unknown) + 1; channel < KeyCount; ++channel) {
            const KeyInfo key = Describe(static_cast<Key>(channel));
            Add(fmt::format("<Keyboard>/{}", key.Name), key.Label, channel);
        }
        AddMouse();
        AddGamepad();
    }

    std::vector<NamedControl> Entries;

private:
    void Add(std::string path, std::string_view label, std::size_t channel, Shape form = Shape::Scalar)
    {
        Entries.push_back({std::move(path), std::string(label), {channel, form}});
    }

    void AddPair(const std::string& path, const std::string& label, std::size_t x)
    {
        const std::size_t y = x + 1;
        Add(path, label, x, Shape::Pair);
        Add(path + "/x", label + " X", x);
        Add(path + "/y", label + " Y", y);
        Add(path + "/left", label + " Left", x, Shape::NegativeHalf);
        Add(path + "/right", label + " Right", x, Shape::PositiveHalf);
        Add(path + "/down", label + " Down", y, Shape::NegativeHalf);
        Add(path + "/up", label + " Up", y, Shape::PositiveHalf);
    }

    void AddMouse()
    {
        Add("<Mouse>/leftButton", "LMB", InputChannel::Of(MouseButton::Left));
        Add("<Mouse>/rightButton", "RMB", InputChannel::Of(MouseButton::Right));
        Add("<Mouse>/middleButton", "MMB", InputChannel::Of(MouseButton::Middle));
        AddPair("<Mouse>/delta", "Mouse", InputChannel::MouseDeltaX);
        AddPair("<Mouse>/scroll", "Scroll", InputChannel::ScrollX);
    }

    void AddGamepad()
    {
        using enum GamepadControl;
        AddPair("<Gamepad>/leftStick", "Left Stick", InputChannel::Of(LeftStickX));
        AddPair("<Gamepad>/rightStick", "Right Stick", InputChannel::Of(RightStickX));
        Add("<Gamepad>/leftTrigger", "LT", InputChannel::Of(LeftTrigger));
        Add("<Gamepad>/rightTrigger", "RT", InputChannel::Of(RightTrigger));
        Add("<Gamepad>/leftShoulder", "LB", InputChannel::Of(LeftShoulder));
        Add("<Gamepad>/rightShoulder", "RB", InputChannel::Of(RightShoulder));
        Add("<Gamepad>/buttonSouth", "A", InputChannel::Of(South));
        Add("<Gamepad>/buttonEast", "B", InputChannel::Of(East));
        Add("<Gamepad>/buttonWest", "X", InputChannel::Of(West));
        Add("<Gamepad>/buttonNorth", "Y", InputChannel::Of(North));
        Add("<Gamepad>/select", "Select", InputChannel::Of(Select));
        Add("<Gamepad>/start", "Start", InputChannel::Of(Start));
        Add("<Gamepad>/leftStickPress", "Left Stick Press", InputChannel::Of(LeftStickPress));
        Add("<Gamepad>/rightStickPress", "Right Stick Press", InputChannel::Of(RightStickPress));
        Add("<Gamepad>/dpad/up", "D-Pad Up", InputChannel::Of(DpadUp));
        Add("<Gamepad>/dpad/down", "D-Pad Down", InputChannel::Of(DpadDown));
        Add("<Gamepad>/dpad/left", "D-Pad Left", InputChannel::Of(DpadLeft));
        Add("<Gamepad>/dpad/right", "D-Pad Right", InputChannel::Of(DpadRight));
    }
};

const std::vector<NamedControl>& AllControls()
{
    static const ControlList list;
    return list.Entries;
}

} // namespace

std::optional<Control> Control::Find(std::string_view path)
{
    for (const NamedControl& entry : AllControls()) {
        if (Text::EqualIgnoringCase(entry.Path, path))
            return entry.Value;
    }
    return std::nullopt;
}

Control Control::Of(Key key)
{
    return {InputChannel::Of(key)};
}

Control Control::Of(MouseButton button)
{
    return {InputChannel::Of(button)};
}

std::string_view Control::Device() const
{
    if (Channel < InputChannel::FirstMouseButton)
        return "<Keyboard>";
    return Channel < InputChannel::FirstGamepad ? "<Mouse>" : "<Gamepad>";
}

std::string Control::Label() const
{
    for (const NamedControl& entry : AllControls()) {
        if (entry.Value == *this)
            return entry.Label;
    }
    return {};
}

} // namespace Quarro
