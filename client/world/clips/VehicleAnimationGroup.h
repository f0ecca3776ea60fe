#pragma once

#include "client/world/clips/AnimationGroup.h"

#include <map>
#include <string>

namespace Quarro {

/// The steps of using a vehicle. Each left one is followed by its right twin, except for steering.
enum class Animation {
    AlignLeft,
    AlignRight,
    OpenLeft,
    OpenRight,
    GetInLeft,
    GetInRight,
    SitCloseLeft,
    SitCloseRight,
    GetOutLeft,
    GetOutRight,
    CloseLeft,
    CloseRight,
    SitDriver,
    SitPassenger,
    DriveRight,
    DriveLeft,
    DoorLockedLeft,
    DoorLockedRight,
};

/// The clips for one family of vehicles. They stay loaded for as long as the group lives.
class VehicleAnimationGroup : public AnimationGroup {
public:
    /// Loads the clips of "null" (cars), "bikes", "bikeh", "bikev", "bmx", "mtb" or "quad"; any other name has none.
    /// Fails at the first clip that does.
    Task<void> Load(std::string name);
    /// Fails when the clip does, or the group has that animation already.
    Task<void> AddAnimation(Animation animation, std::string name);

    /// Null when the group has no such clip.
    ClipRef GetAnimation(Animation animation) const;
    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
    std::map<Animation, ClipRef> m_Clips;
};

} // namespace Quarro
