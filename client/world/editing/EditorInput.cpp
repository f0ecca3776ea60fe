/*
 * Turns the mouse or fingers into the same three pointer events, in screen coordinates, for as
 * long as an edit lasts. The constructor picks the source once. With a mouse, Update polls the
 * buttons and manages the cursor; with touch, the UI root raises the events and Update only
 * switches the game's input. The destructor hands the cursor or the touches, and the jump key,
 * back to the game.
 */
#include "client/world/editing/EditorInput.h"

#include "client/core/Game.h"
#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/interface/ui/UI.h"
#include "client/world/ILocalPlayer.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/UiDocument.h"

namespace Quarro {
namespace {

/// The jump key looks around during an edit.
void SetJumpIgnored(bool ignored)
{
    // The pools or the player may be gone by the time an edit is torn down.
    if (ILocalPlayer* const player = Pools::Find() ? Pools::Players().FindLocal() : nullptr)
        player->SetJumpIgnored(ignored);
}

} // namespace

EditorInput::EditorInput() : m_IsTouch(DeviceInput::Get().IsTouchInput())
{
    if (m_IsTouch) {
        SetTouchCaptured(true);
        ListenToFingers();
    }
    SetJumpIgnored(true);
}

EditorInput::~EditorInput()
{
    if (m_IsTouch)
        SetTouchCaptured(false);
    else
        Game::ChangeCursorVisible(false, CursorLock::Locked);
    SetJumpIgnored(false);
}

void EditorInput::Update(bool isDragging)
{
    if (!m_IsTouch) {
        UpdateCursor();
        ReportMouse();
    } else if (isDragging) {
        // Set anew on each update, so that a finger pulling an axis does not also work the game's
        // controls, and these return once the drag is over.
        DeviceInput::Get().Disable();
    } else {
        DeviceInput::Get().Enable();
    }
}

std::optional<Vec2> EditorInput::HoverPosition() const
{
    // A finger has no position between touches, and a hidden cursor points at nothing.
    if (m_IsTouch || !Window::Get().IsCursorVisible())
        return std::nullopt;
    return InputDevices::Get().MousePosition();
}

void EditorInput::SetTouchCaptured(bool captured)
{
    if (UI::Find())
        UI::Root().IsPickable = captured;
    // Enabled in both directions: an edit may end in the middle of a drag, while Update has the
    // input switched off.
    if (DeviceInput* const input = DeviceInput::Find())
        input->Enable();
    WebViewSystem::SetChatVisible(!captured);
    WebViewSystem::ExecuteJavaScript(captured ? "window.startCaptureTouchEvents();"
                                              : "window.stopCaptureTouchEvents();");
}

void EditorInput::ListenToFingers()
{
    // The handler keeps a reference to one of this object's own events, so it must not outlive the
    // object. Positions are converted because the UI document has its own coordinates, while
    // listeners expect those of the screen.
    const auto passOn = [](Event<const Vec2&>& event) {
        return [&event](const PointerEvent& pointer) { event.Raise(UiDocument::ToScreen(pointer.Position)); };
    };
    UiElement& root = UI::Root();
    m_Fingers.push_back(root.OnPointerDown.Subscribe(passOn(OnPointerDown)));
    m_Fingers.push_back(root.OnPointerMove.Subscribe(passOn(OnPointerMove)));
    m_Fingers.push_back(root.OnPointerUp.Subscribe([this](const PointerEvent&) { OnPointerUp.Raise(); }));
}

void EditorInput::UpdateCursor()
{
    OnFootActions& onFoot = MainControls::Get().OnFoot();
    const bool showsCursor = !onFoot.Jump().IsPressed();
    // Changed only when it differs, not on every frame. Holding jump hides and locks the cursor,
    // and letting go confines it to the window again.
    if (Window::Get().IsCursorVisible() != showsCursor)
        Game::ChangeCursorVisible(showsCursor, showsCursor ? CursorLock::Confined : CursorLock::Locked);
    // Showing the cursor switches the game's controls off, but the jump key has to get it hidden again.
    onFoot.Enable();
}

void EditorInput::ReportMouse()
{
    const InputDevices& devices = InputDevices::Get();
    const Control button = Control::Of(MouseButton::Left);
    if (const std::optional<Vec2> position = HoverPosition()) {
        // The press is raised before the move. On the first frame the press starts the drag and
        // the move gives it its starting point, so nothing jumps.
        if (devices.WasPressedThisFrame(button))
            OnPointerDown.Raise(*position);
        if (devices.IsPressed(button))
            OnPointerMove.Raise(*position);
    }
    // Outside the test for a position, so that a button released while the cursor is hidden still
    // ends the drag.
    if (devices.WasReleasedThisFrame(button))
        OnPointerUp.Raise();
}

} // namespace Quarro
