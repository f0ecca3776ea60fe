#pragma once

#include "engine/input/InputActionMap.h"

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// A set of devices that a player can play with.
struct ControlScheme {
    std::string Name;
    std::string BindingGroup;
    std::vector<std::string> Devices;
};

/// A game's table of actions, read from JSON:
///
///     {"maps": [{"name": "OnFoot",
///                "actions": [{"name": "MoveY", "type": "Value", "processors": ""}],
///                "bindings": [{"action": "MoveY", "path": "1DAxis", "isComposite": true},
///                             {"name": "negative", "path": "<Keyboard>/s", "isPartOfComposite": true},
///                             {"name": "positive", "path": "<Keyboard>/w", "isPartOfComposite": true}]}],
///      "controlSchemes": [{"name": "Gamepad", "bindingGroup": "Gamepad", "devices": ["<Gamepad>"]}]}
///
/// The devices outlive it. Main thread only.
class InputActionAsset {
public:
    /// Throws when the table names an action, a control or a processor that does not exist.
    InputActionAsset(InputDevices& devices, std::string_view json, const InputProcessorTable& processors = {});
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    InputBindingFilter Filter;

    void Enable();
    void Disable();

    /// These two throw `std::out_of_range` on an unknown name.
    InputActionMap& Map(std::string_view name);
    const ControlScheme& Scheme(std::string_view name) const;

    /// By "Map/Action", or the first action of that name in any map.
    InputAction* FindAction(std::string_view name);
    /// The first action that the control works.
    InputAction* FindBinding(const Control& control);
    std::vector<InputAction*> Actions();
    bool Contains(const InputAction& action);
    std::span<const ControlScheme> ControlSchemes() const { return m_Schemes; }

private:
    std::deque<InputActionMap> m_Maps;
    std::vector<ControlScheme> m_Schemes;
};

} // namespace Quarro
