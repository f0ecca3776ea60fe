#pragma once

#include "engine/base/Event.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputProcessor.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Quarro {

enum class InputActionType : std::uint8_t {
    /// Performed once at each press. A control that is already held when the action comes on must be pressed anew.
    Button,
    /// Performed whenever its value changes to something other than zero.
    Value,
};

/// Something the player can do, apart from which controls do it. It lives as long as its `InputActionAsset`.
/// While its map is off it reads as at rest. Its events are raised at the start of a frame.
class InputAction {
public:
    InputAction(std::string name, InputActionType type, std::vector<InputProcessor> processors);

    /// Raised when it leaves its rest, just before `OnPerformed`.
    Event<const InputAction&> OnStarted;
    Event<const InputAction&> OnPerformed;
    /// Raised when it is back at rest, also because its map was switched off.
    Event<const InputAction&> OnCanceled;

    const std::string& Name() const { return m_Name; }
    InputActionType Type() const { return m_Type; }

    /// The value of the binding that is pushed furthest.
    float ReadFloat() const { return ReadVector().x; }
    Vec2 ReadVector() const;
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

    void AddBinding(InputBinding binding);
    std::span<const InputBinding> Bindings() const { return m_Bindings; }
    /// All its bindings as a player would name them: "F6 | T".
    std::string BindingDisplayText() const;

private:
    friend class InputActionMap;

    static constexpr std::uint64_t Never = UINT64_MAX;

    /// Follows the controls. `value` is what the bindings read, `live` whether the action may answer.
    void Follow(Vec2 value, bool live);
    void Change(Vec2 value);

    std::string m_Name;
    InputActionType m_Type;
    std::vector<InputProcessor> m_Processors;
    std::vector<InputBinding> m_Bindings;
    Vec2 m_Value{};
    bool m_AwaitsRelease = false;
    std::uint64_t m_PressFrame = Never;
    std::uint64_t m_ReleaseFrame = Never;
};

} // namespace Quarro
