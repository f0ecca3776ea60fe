/*
 * Builds maps, actions, bindings and control schemes from a JSON table and then answers lookups
 * over them. In each map the actions are read before the bindings, because a binding is attached
 * by looking its action up by name. Searches for an action go through the maps in table order and
 * take the first match, whether or not that map is enabled.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Quarro {

namespace {

Control ReadControl(const Json& binding)
{
    const std::string path = binding.at("path");
    if (const std::optional<Control> control = Control::Find(path))
        return *control;
    throw std::invalid_argument(fmt::format("Unknown input control: {}", path));
}

void ReadActions(InputActionMap& map, const Json& actions, const InputProcessorTable& processors)
{
    for (const Json& action : actions) {
        // Any type other than "Button" makes a Value action.
        const InputActionType type = action.at("type") == "Button" ? InputActionType::Button : InputActionType::Value;
        map.AddAction(action.at("name"), type, ParseInputProcessors(action.value("processors", ""), processors));
    }
}

/// A composite is followed by its parts, which name its two directions.
void ReadBindings(InputActionMap& map, const Json& rows)
{
    // One head row and the part rows after it make one binding. For MoveY in the header's example,
    // the 1DAxis row names the action, s becomes Negative and w becomes Positive.
    for (auto row = rows.begin(); row != rows.end();) {
        const Json& head = *row++;
        InputBinding binding{.Positive = {}, .Group = head.value("groups", "")};
        // A composite's path, such as "1DAxis", is not looked up as a control; the parts supply
        // the controls.
        if (!head.value("isComposite", false))
            binding.Positive = ReadControl(head);

        for (; row != rows.end() && row->value("isPartOfComposite", false); ++row) {
            if (row->at("name") == "negative")
                binding.Negative = ReadControl(*row);
            else
                binding.Positive = ReadControl(*row);
        }
        map.Action(head.at("action").get<std::string>()).AddBinding(std::move(binding));
    }
}

} // namespace

InputActionAsset::InputActionAsset(InputDevices& devices, std::string_view json, const InputProcessorTable& processors)
{
    const Json table = ParseJson(json);
    for (const Json& entry : table.at("maps")) {
        // Each map keeps a reference to Filter, so a later change to it reaches all of them, at
        // their next refresh. The deque builds the maps in place, as they can't be copied.
        InputActionMap& map = m_Maps.emplace_back(devices, Filter, entry.at("name"));
        ReadActions(map, entry.at("actions"), processors);
        ReadBindings(map, entry.at("bindings"));
    }
    for (const Json& scheme : table.value("controlSchemes", Json::array()))
        m_Schemes.push_back({scheme.at("name"), scheme.at("bindingGroup"), scheme.at("devices")});
}

void InputActionAsset::Enable()
{
    for (InputActionMap& map : m_Maps)
        map.Enable();
}

void InputActionAsset::Disable()
{
    for (InputActionMap& map : m_Maps)
        map.Disable();
}

InputActionMap& InputActionAsset::Map(std::string_view name)
{
    const auto found = std::ranges::find(m_Maps, name, &InputActionMap::Name);
    if (found == m_Maps.end())
        throw std::out_of_range(fmt::format("There is no input map {}", name));
    return *found;
}

const ControlScheme& InputActionAsset::Scheme(std::string_view name) const
{
    const auto found = std::ranges::find(m_Schemes, name, &ControlScheme::Name);
    if (found == m_Schemes.end())
        throw std::out_of_range(fmt::format("There is no control scheme {}", name));
    return *found;
}

InputAction* InputActionAsset::FindAction(std::string_view name)
{
    for (InputActionMap& map : m_Maps) {
        const std::string prefix = map.Name() + "/";
        // "OnFoot/MoveY" is searched as "MoveY" in OnFoot and under its full text in other maps; a
        // bare "MoveY" is tried in one map after another.
        if (InputAction* action = map.FindAction(name.starts_with(prefix) ? name.substr(prefix.size()) : name))
            return action;
    }
    return nullptr;
}

InputAction* InputActionAsset::FindBinding(const Control& control)
{
    for (InputAction* action : Actions()) {
        for (const InputBinding& binding : action->Bindings()) {
            if (binding.Positive == control || binding.Negative == control)
                return action;
        }
    }
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::Actions()
{
    // The list is new at each call, but its pointers lead to the maps' own actions.
    std::vector<InputAction*> actions;
    for (InputActionMap& map : m_Maps) {
        for (InputAction& action : map.Actions())
            actions.push_back(&action);
    }
    return actions;
}

bool InputActionAsset::Contains(const InputAction& action)
{
    // Addresses are compared, so a like-named action of another asset does not count.
    return std::ranges::count(Actions(), &action) > 0;
}

} // namespace Quarro
