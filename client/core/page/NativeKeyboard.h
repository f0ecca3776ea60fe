#pragma once

#include "engine/base/Service.h"
#include "engine/platform/TouchScreenKeyboard.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Quarro {

/// Lends the system's keyboard to a text field of the page, and gives the page what was entered.
class NativeKeyboard final : public Component, public Service<NativeKeyboard> {
public:
    /// Replaces the keyboard that is open, if there is one.
    static void OpenKeyboard(const std::string& text);

    /// Null unless one is open.
    static TouchScreenKeyboard* TouchKeyboard();

private:
    Routine Edit(std::string text);

    std::optional<TouchScreenKeyboard> m_Keyboard;
};

} // namespace Quarro
