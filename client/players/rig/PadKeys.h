#pragma once

#include <array>
#include <cstddef>

namespace Quarro {

/// The keys that sync records carry: bit n of their key word is key n.
enum class PadKeys {
    KEY_ACTION,
    KEY_CROUCH,
    KEY_FIRE,
    KEY_SPRINT,
    KEY_SECONDARY_ATTACK,
    KEY_JUMP,
    KEY_LOOK_RIGHT,
    KEY_HANDBRAKE,
    KEY_LOOK_LEFT,
    KEY_SUBMISSION,
    KEY_WALK,
    KEY_ANALOG_UP,
    KEY_ANALOG_DOWN,
    KEY_ANALOG_LEFT,
    KEY_ANALOG_RIGHT,
    /// How many keys the word holds. Those after it travel in the top bits of the weapon byte.
    SIZE,
    KEY_YES,
    KEY_NO,
    KEY_CTRL_BACK,
};

/// Whether each key is held.
class PadKeyStates {
public:
    bool& operator[](PadKeys key) { return m_Held.at(static_cast<std::size_t>(key)); }
    bool operator[](PadKeys key) const { return m_Held.at(static_cast<std::size_t>(key)); }

private:
    std::array<bool, static_cast<std::size_t>(PadKeys::KEY_CTRL_BACK) + 1> m_Held{};
};

} // namespace Quarro
