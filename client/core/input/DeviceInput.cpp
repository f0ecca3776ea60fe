/*
 * Chooses one input source at construction, touch controls or keyboard and mouse, and hands it to
 * the queries of `PlayerInput` through `Source`. Around that it governs the cursor: gaining the
 * focus, enabling gameplay and clicking the game take it back when `DisableCursor` is set, and
 * Escape can let it go. `m_VirtualInput` doubles as the mode flag, since `IsTouchInput` only tests
 * it for null. `Enable` registers and shows the manager of the touch controls, and `Disable` hides
 * and unregisters it.
 */
#include "client/core/input/DeviceInput.h"

#include "client/core/input/Cursor.h"
#include "client/core/input/MainControls.h"
#include "client/core/input/StandaloneInput.h"
#include "client/core/input/VirtualInput.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDocument.h"

namespace Quarro {

DeviceInput::DeviceInput(DeviceInputOptions options) : m_Options(options)
{
    if (options.ForceInput == ForceInputType::Standalone) {
        m_Input = std::make_unique<StandaloneInput>();
        return;
    }
    auto touchControls = std::make_unique<VirtualInput>();
    // Taken before the move, which empties `touchControls`. The object itself stays put, so this
    // pointer is good for as long as `m_Input` owns it.
    m_VirtualInput = touchControls.get();
    m_Input = std::move(touchControls);
    m_Options.DisableCursor = false;
}

void DeviceInput::Enable()
{
    if (IsEnabled())
        return;
    SetEnabled(true);
    // Registering reports whether touch is in use, so with a keyboard and a mouse the page's
    // controls are not switched on.
    if (auto* controls = VirtualControlsManager::Find(); controls && RegisterVirtualControlsManager(*controls))
        controls->Object().SetActive(true);
}

void DeviceInput::Disable()
{
    if (!IsEnabled())
        return;
    SetEnabled(false);
    if (auto* controls = VirtualControlsManager::Find(); controls && IsTouchInput())
        controls->Object().SetActive(false);
    UnegisterVirtualControlsManager();
}

bool DeviceInput::RegisterVirtualControlsManager(VirtualControlsManager& manager)
{
    if (m_VirtualInput)
        m_VirtualInput->RegisterVirtualControlsManager(manager);
    return IsTouchInput();
}

void DeviceInput::UnegisterVirtualControlsManager()
{
    if (m_VirtualInput)
        m_VirtualInput->UnregisterVirtualControlsManager();
}

bool DeviceInput::IsPointerOverUI() const
{
    return IsMouseKeyboardInput() && m_PointerLayer && m_PointerLayer->Pick(UiDocument::FromScreen(GetMousePosition()));
}

void DeviceInput::SetPointerLayer(UiDocument& layer)
{
    m_PointerLayer = &layer;
}

void DeviceInput::SetDisableCursor(bool disable)
{
    m_Options.DisableCursor = disable;
    // The two are equal only when the cursor's state contradicts the wish: hiding it while it
    // shows, or showing it while it is hidden.
    if (disable == IsCursorVisible())
        Cursor::ChangeVisible(!disable, disable ? CursorLock::Locked : CursorLock::None);
}

void DeviceInput::EnableGameplayInput(bool enable)
{
    PlayerInput::EnableGameplayInput(enable);
    if (enable)
        TakeCursorIfDisabled();
}

void DeviceInput::OnApplicationFocus(bool hasFocus)
{
    PlayerInput::OnApplicationFocus(hasFocus);
    if (hasFocus && IsEnabled())
        TakeCursorIfDisabled();
}

void DeviceInput::OnCreate()
{
    m_WindowEvents = Window::Get().OnEvent.Subscribe([this](const DeviceEvent& event) {
        if (const auto* focus = std::get_if<FocusEvent>(&event))
            OnApplicationFocus(focus->Focused);
    });
}

void DeviceInput::OnEnable()
{
    if (IsMouseKeyboardInput())
        TakeCursorIfDisabled();
}

void DeviceInput::OnLateUpdate()
{
    if (IsTouchInput())
        return;

    const auto wentDown = [](auto control) { return InputDevices::Get().WasPressedThisFrame(Control::Of(control)); };
    // Escape is tested first, so a click in the same frame does not take the cursor straight back.
    if (m_Options.EnableCursorWithEscape && wentDown(Key::Escape)) {
        Cursor::ChangeVisible(true, CursorLock::None);
        if (m_Options.PreventLookMovementWithEscape)
            OnApplicationFocus(false);
    } else if (m_Options.DisableCursor && IsCursorVisible() && !IsPointerOverUI() &&
               (wentDown(MouseButton::Left) || wentDown(MouseButton::Right))) {
        TakeCursorIfDisabled();
        if (m_Options.PreventLookMovementWithEscape)
            OnApplicationFocus(true);
    }
}

const InputBase* DeviceInput::Source() const
{
    // A null source makes the buttons and axes of `PlayerInput` read as at rest while the player
    // types.
    return MainControls::Get().IsGameplaySuspended() ? nullptr : m_Input.get();
}

void DeviceInput::TakeCursorIfDisabled()
{
    if (m_Options.DisableCursor)
        Cursor::ChangeVisible(false, CursorLock::Locked);
}

} // namespace Quarro
