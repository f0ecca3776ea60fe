/*
 * Holds the touch controls under their names, passes the page's touches to them and answers
 * queries by name; unknown names read as at rest and their touches are dropped. One pad stands
 * under three names, its own and those of its two axes. `OnUpdate` starts a frame for each
 * control, and `OnAttachCharacter` ties the set to a character and activates it only when the game
 * runs on touch input.
 */
#include "client/core/input/VirtualControlsManager.h"

#include "client/core/input/DeviceInput.h"
#include "engine/scene/SceneObject.h"

#include <set>
#include <stdexcept>

namespace Quarro {

VirtualControlsManager::VirtualControlsManager(SceneObject* character) : m_Character(character) {}

void VirtualControlsManager::CreateButton(const std::string& name)
{
    if (!ControlNamed(name))
        RegisterVirtualControl(name, std::make_shared<VirtualButton>());
}

void VirtualControlsManager::RegisterVirtualControl(const std::string& inputName,
                                                    std::shared_ptr<VirtualControl> control)
{
    // A taken name throws; `CreateButton` looks first, so asking twice for a button is harmless.
    if (!m_NameVirtualControlsMap.emplace(inputName, std::move(control)).second)
        throw std::invalid_argument("There already is a virtual control named " + inputName);
}

void VirtualControlsManager::UnregisterVirtualControl(const std::string& inputName)
{
    m_NameVirtualControlsMap.erase(inputName);
}

void VirtualControlsManager::OnTouchStart(std::string_view name)
{
    if (VirtualControl* control = ControlNamed(name))
        control->OnTouchStart();
}

void VirtualControlsManager::OnTouchMove(std::string_view name, float deltaX, float deltaY)
{
    if (VirtualControl* control = ControlNamed(name))
        control->OnTouchMove({deltaX, deltaY});
}

void VirtualControlsManager::OnTouchEnd(std::string_view name)
{
    if (VirtualControl* control = ControlNamed(name))
        control->OnTouchEnd();
}

float VirtualControlsManager::GetAxis(std::string_view name) const
{
    const VirtualControl* control = ControlNamed(name);
    // The name goes along because a pad needs it to tell x from y: `Mouse X` reads x and `Mouse Y`
    // reads y.
    return control ? control->GetAxis(name) : 0.0f;
}

bool VirtualControlsManager::GetButton(std::string_view name, InputBase::ButtonAction action) const
{
    const VirtualControl* control = ControlNamed(name);
    return control && control->GetButton(action);
}

void VirtualControlsManager::OnAttachCharacter(SceneObject* character)
{
    if (character == m_Character.Get())
        return;

    if (m_Character) {
        auto* input = m_Character->GetComponent<DeviceInput>();
        if (!input) {
            Object().SetActive(false);
            return;
        }
        input->UnegisterVirtualControlsManager();
    }
    m_Character = character;
    // A null character skips the registration and leaves the controls inactive.
    Object().SetActive(character && DeviceInput::Get().RegisterVirtualControlsManager(*this));
}

void VirtualControlsManager::OnCreate()
{
    // Emptied first, or the check for an unchanged character would return before registering the
    // one given to the constructor.
    OnAttachCharacter(std::exchange(m_Character, nullptr).Get());
    CreatePad<VirtualJoystick>("Joystick", "Horizontal", "Vertical");
    CreatePad<VirtualTouchpad>("Touchpad", "Mouse X", "Mouse Y");
}

void VirtualControlsManager::OnUpdate()
{
    // A pad appears in the map three times, but a second `Reset` would replace a move of (3, 0)
    // with the emptied (0, 0), so each object is reset once.
    std::set<VirtualControl*> done;
    for (const auto& [name, control] : m_NameVirtualControlsMap) {
        if (done.insert(control.get()).second)
            control->Reset();
    }
}

template <class Pad>
void VirtualControlsManager::CreatePad(const std::string& name, const std::string& horizontalName,
                                       const std::string& verticalName)
{
    const auto pad = std::make_shared<Pad>(horizontalName);
    for (const std::string& inputName : {horizontalName, verticalName, name})
        RegisterVirtualControl(inputName, pad);
}

VirtualControl* VirtualControlsManager::ControlNamed(std::string_view name) const
{
    const auto found = m_NameVirtualControlsMap.find(name);
    return found == m_NameVirtualControlsMap.end() ? nullptr : found->second.get();
}

} // namespace Quarro
