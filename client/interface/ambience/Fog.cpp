/*
 * Sets the environment's fog each frame from the component's own values, ending no farther than
 * the draw distance.
 */
#include "client/interface/ambience/Fog.h"

#include "engine/render/Environment.h"

#include <algorithm>

namespace Quarro {

void Fog::OnUpdate()
{
    EndDistance = std::min(EndDistance, Settings::Current().DrawDistance);
    Environment::Get().Fog = {.Enabled = true, .Tint = Color, .Start = StartDistance, .End = EndDistance};
}

} // namespace Quarro
