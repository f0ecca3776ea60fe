/*
 * Writes what an ability's class declares over the ability's current values and, for root motion,
 * over the flags of its character; a value that is not declared is written back or left as it was.
 */
#include "client/players/abilities/AbilityAttributes.h"

#include "client/players/abilities/Ability.h"
#include "client/players/rig/Character.h"

namespace Quarro {

namespace {

void Apply(AbilityBoolOverride declared, bool& flag)
{
    if (declared != AbilityBoolOverride::NoOverride)
        flag = declared == AbilityBoolOverride::True;
}

} // namespace

void AbilityAttributes::SetDefaultValues(Ability& ability) const
{
    // The start type goes through its setter, since the rig has to hear of a change; the other
    // values are plain fields.
    ability.SetStartType(DefaultStartType.value_or(ability.StartType()));
    ability.StopType = DefaultStopType.value_or(ability.StopType);
    Apply(DefaultUseRootMotionPosition, ability.Owner().UseRootMotionPosition);
    Apply(DefaultUseRootMotionRotation, ability.Owner().UseRootMotionRotation);
    Apply(DefaultUseGravity, ability.UseGravity);
    ability.UsePositionInput = DefaultUsePositionInput.value_or(ability.UsePositionInput);
    ability.UseRotationInput = DefaultUseRotationInput.value_or(ability.UseRotationInput);
}

} // namespace Quarro
