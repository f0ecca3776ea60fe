#pragma once

#include "engine/input/ForeignKeys.h"
#include "engine/input/InputAction.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// Narrows the bindings that count. Nothing set means all of them.
struct InputBindingFilter {
    bool Allows(const InputBinding& binding) const;

    /// Only bindings of this control-scheme group.
    std::optional<std::string> Group{};
    /// Only bindings on these devices ("<Keyboard>").
    std::optional<std::vector<std::string>> Devices{};
};

/// Actions that are switched on and off together. It starts off, and lives as long as its `InputActionAsset`.
class InputActionMap {
public:
    InputActionMap(InputDevices& devices, const InputBindingFilter& filter, std::string name);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return m_Name; }

    InputAction& AddAction(std::string name, InputActionType type, std::vector<InputProcessor> processors);
    InputAction* FindAction(std::string_view name);
    /// Throws `std::out_of_range` when there is no such action.
    InputAction& Action(std::string_view name);
    std::deque<InputAction>& Actions() { return m_Actions; }

    bool IsEnabled() const { return m_Enabled; }
    void Enable();
    void Disable();
    /// A second switch, for silencing the map a while without touching whether it is enabled. A key that goes down
    /// meanwhile is someone else's: the map takes no notice of it until it has been released.
    void SetSuspended(bool suspended);

private:
    void Refresh();
    Vec2 StrongestValue(const InputAction& action) const;

    const InputBindingFilter& m_Filter;
    std::string m_Name;
    std::deque<InputAction> m_Actions;
    bool m_Enabled = false;
    bool m_Suspended = false;
    ForeignKeys m_ForeignKeys;
    Subscription m_DeviceChanges;
};

} // namespace Quarro
