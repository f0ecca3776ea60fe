#pragma once

#include "client/core/input/VirtualControl.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quarro {

/// The touch controls by name: a stick ("Joystick", "Horizontal", "Vertical"), a pad ("Touchpad", "Mouse X",
/// "Mouse Y") and the buttons that the page creates. It has an object to itself, which is active exactly while the
/// controls are attached to the `DeviceInput`.
class VirtualControlsManager : public Component, public Service<VirtualControlsManager> {
public:
    /// A frame's values are settled before anyone reads them.
    static constexpr int HookOrder = -1000;

    /// `character` is the object that the controls serve from the start, if any.
    explicit VirtualControlsManager(SceneObject* character = nullptr);

    /// Nothing when the name is taken.
    void CreateButton(const std::string& name);
    /// One control may have several names. Throws when the name is taken.
    void RegisterVirtualControl(const std::string& inputName, std::shared_ptr<VirtualControl> control);
    void UnregisterVirtualControl(const std::string& inputName);

    /// A name without a control is ignored, and reads as at rest.
    void OnTouchStart(std::string_view name);
    void OnTouchMove(std::string_view name, float deltaX, float deltaY);
    void OnTouchEnd(std::string_view name);
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name, InputBase::ButtonAction action) const;

    void OnAttachCharacter(SceneObject* character);

    void OnCreate() override;
    void OnUpdate() override;

private:
    template <class Pad>
    void CreatePad(const std::string& name, const std::string& horizontalName, const std::string& verticalName);
    VirtualControl* ControlNamed(std::string_view name) const;

    Handle<SceneObject> m_Character;
    std::map<std::string, std::shared_ptr<VirtualControl>, std::less<>> m_NameVirtualControlsMap;
};

} // namespace Quarro
