#pragma once

#include "client/core/input/PlayerInput.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Service.h"

#include <memory>

namespace Quarro {

class UiDocument;
class VirtualControlsManager;
class VirtualInput;

/// Anything but `Standalone` means the touch controls.
enum class ForceInputType { None, Standalone, Virtual };

struct DeviceInputOptions {
    ForceInputType ForceInput = ForceInputType::None;
    /// Keeps the cursor hidden and locked during play. Leave both off when the page governs the cursor.
    bool DisableCursor = false;
    bool EnableCursorWithEscape = false;
    /// Releasing the cursor with Escape counts as losing the focus.
    bool PreventLookMovementWithEscape = true;
};

/// The game's named input: from the keyboard and the mouse, or from the page's touch controls. Everything reads as at
/// rest while the player types into the page. Add it after the `MainControls` exist.
class DeviceInput : public PlayerInput, public Service<DeviceInput> {
public:
    explicit DeviceInput(DeviceInputOptions options = {});

    /// These switch the touch controls along with the component.
    void Enable();
    void Disable();

    /// False when the keyboard and the mouse are the source.
    bool RegisterVirtualControlsManager(VirtualControlsManager& manager);
    void UnegisterVirtualControlsManager();

    bool IsTouchInput() const { return m_VirtualInput != nullptr; }
    bool IsMouseKeyboardInput() const { return !IsTouchInput(); }
    bool IsJoystickInput() const { return false; }

    /// Whether the mouse is over an element of the `UI` layer that takes pointer events. Never with touch controls.
    bool IsPointerOverUI() const;
    /// The `UI` layer hands its tree over when it is made, after this.
    void SetPointerLayer(UiDocument& layer);

    bool DisableCursor() const { return m_Options.DisableCursor; }
    void SetDisableCursor(bool disable);

    void EnableGameplayInput(bool enable) override;
    void OnApplicationFocus(bool hasFocus) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

protected:
    const InputBase* Source() const override;

private:
    void TakeCursorIfDisabled();

    DeviceInputOptions m_Options;
    std::unique_ptr<InputBase> m_Input;
    /// `m_Input`, when that is the touch controls.
    VirtualInput* m_VirtualInput = nullptr;
    Handle<UiDocument> m_PointerLayer;
    Subscription m_WindowEvents;
};

} // namespace Quarro
