#pragma once

#include <optional>

namespace Quarro {

class Ability;

enum class AbilityStartType {
    /// The rig tries to start it in every frame.
    Automatic,
    /// Only code starts it.
    Manual,
    /// The local player starts it with one of its start actions.
    ButtonDown,
    /// The rig leaves these two to the ability.
    Input,
    Custom,
};

enum class AbilityStopType {
    /// The rig tries to stop it, without force, in every frame.
    Automatic,
    Manual,
    ButtonDown,
    Input,
};

enum class AbilityBoolOverride { NoOverride, True, False };

/// What an ability's class declares about itself. It is applied when the rig is set up and again at every start;
/// what is not declared is left as it is.
struct AbilityAttributes {
    std::optional<AbilityStartType> DefaultStartType{};
    std::optional<AbilityStopType> DefaultStopType{};
    /// These two belong to the character, so the last ability to declare them decides.
    AbilityBoolOverride DefaultUseRootMotionPosition = AbilityBoolOverride::NoOverride;
    AbilityBoolOverride DefaultUseRootMotionRotation = AbilityBoolOverride::NoOverride;
    AbilityBoolOverride DefaultUseGravity = AbilityBoolOverride::NoOverride;
    std::optional<bool> DefaultUsePositionInput{};
    std::optional<bool> DefaultUseRotationInput{};

    void SetDefaultValues(Ability& ability) const;
};

} // namespace Quarro
