#pragma once

#include <string_view>

namespace Quarro {

/// Where `DeviceInput` gets its named buttons and axes. A name that the source lacks reads as at rest.
class InputBase {
public:
    enum class ButtonAction { GetButton, GetButtonDown, GetButtonUp };

    virtual ~InputBase() = default;

    virtual bool GetButton(std::string_view name, ButtonAction action) const = 0;
    virtual float GetAxis(std::string_view name) const = 0;
    virtual float GetAxisRaw(std::string_view name) const = 0;
};

} // namespace Quarro
