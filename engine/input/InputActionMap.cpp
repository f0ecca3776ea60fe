/*
 * Feeds a group of actions from their bindings. Enabling, disabling, suspending and each device
 * change all end in Refresh, which settles the foreign keys and then hands each action its
 * strongest value. Events can therefore be raised inside Enable, Disable or SetSuspended, before
 * the call returns.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputDevices.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quarro {

bool InputBindingFilter::Allows(const InputBinding& binding) const
{
    if (Group && binding.Group != *Group)
        return false;
    // The device of the positive control decides for both halves of an axis.
    return !Devices || std::ranges::find(*Devices, binding.Positive.Device()) != Devices->end();
}

InputActionMap::InputActionMap(InputDevices& devices, const InputBindingFilter& filter, std::string name)
    : m_Filter(filter),
      m_Name(std::move(name)),
      m_ForeignKeys(devices),
      m_DeviceChanges(devices.OnChanged.Subscribe([this] { Refresh(); }))
{}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::vector<InputProcessor> processors)
{
    return m_Actions.emplace_back(std::move(name), type, std::move(processors));
}

InputAction* InputActionMap::FindAction(std::string_view name)
{
    const auto found = std::ranges::find(m_Actions, name, &InputAction::Name);
    return found == m_Actions.end() ? nullptr : &*found;
}

InputAction& InputActionMap::Action(std::string_view name)
{
    if (InputAction* action = FindAction(name))
        return *action;
    throw std::out_of_range(fmt::format("The input map {} has no action {}", m_Name, name));
}

void InputActionMap::Enable()
{
    m_Enabled = true;
    Refresh();
}

void InputActionMap::Disable()
{
    m_Enabled = false;
    Refresh();
}

void InputActionMap::SetSuspended(bool suspended)
{
    m_Suspended = suspended;
    Refresh();
}

void InputActionMap::Refresh()
{
    // This pass comes first because StrongestValue reads through the foreign keys. It also runs
    // while the map is off.
    for (const InputAction& action : m_Actions) {
        for (const InputBinding& binding : action.Bindings())
            m_ForeignKeys.Note(binding, m_Suspended);
    }
    // Actions of a silenced map are followed too, so that a button held meanwhile is known to
    // await its release.
    for (InputAction& action : m_Actions)
        action.Follow(StrongestValue(action), m_Enabled && !m_Suspended);
}

Vec2 InputActionMap::StrongestValue(const InputAction& action) const
{
    Vec2 strongest{};
    for (const InputBinding& binding : action.Bindings()) {
        const Vec2 value = m_Filter.Allows(binding) ? m_ForeignKeys.Read(binding) : Vec2();
        // Lengths are compared, so -0.9 beats 0.4; on a tie, as between 1 and -1, the earlier
        // binding stays.
        if (glm::length(value) > glm::length(strongest))
            strongest = value;
    }
    return strongest;
}

} // namespace Quarro
