/*
 * Recomputes the sky when the clock is made or set, and at no other time. The solar model's answer
 * moves the two bodies and is stored along with the night flag; then the map lights are switched
 * and the event is raised, so that both find the new values.
 */
#include "client/world/time/WorldTime.h"

#include "client/world/objects/MapObjectPlace.h"
#include "client/world/streaming/WorldCell.h"
#include "client/world/streaming/WorldStream.h"
#include "client/world/time/SolarModel.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

constexpr float HoursPerMinute = 0.0166667f;
/// The sun is then about 4.5 degrees below the horizon.
constexpr float NightSolarTime = 0.45f;

void Place(SceneObject& body, const Vec3& direction)
{
    body.SetLocalPose(direction, Math::LookRotation(-direction));
}

// Reads the night flag when it runs and not when it was queued, so a switch that had to wait for
// the job still applies the latest time. Items without a models object are passed over.
void SwitchMapLights()
{
    for (const auto& [id, cell] : WorldStream::Cells()) {
        if (!cell->IsVisible())
            continue;
        for (const std::shared_ptr<WorldItem>& item : cell->Items()) {
            if (auto* const object = item->ModelsObject() ? dynamic_cast<MapObjectPlace*>(item.get()) : nullptr)
                object->SetLightsEnabled(WorldTime::IsNight());
        }
    }
}

void UpdateLights()
{
    if (WorldStream::Find())
        WorldStream::WaitForFinishUpdateQueuesJob(&SwitchMapLights);
}

} // namespace

void WorldTime::Set(int hours, int minutes)
{
    Get().m_TimeOfDay = static_cast<float>(hours) + static_cast<float>(minutes) * HoursPerMinute;
    Get().UpdateTime();
}

void WorldTime::OnCreate()
{
    // Both bodies must exist before the first `UpdateTime`, which places them.
    m_Sun = &SceneObject::Create("Sun", &Object());
    m_Moon = &SceneObject::Create("Moon", &Object());
    UpdateTime();
}

void WorldTime::UpdateTime()
{
    // May be negative: 1:00 on the clock becomes -2, which takes a twelfth of a day off the date
    // and so means 22:00 on the day before.
    const float hours = TimeOfDayWithOffsets();
    const float date = SolarModel::GetJulianDate(Years, Months, Days, hours);
    const SolarModel::Positions sky = SolarModel::CalculateSunAndMoonPosition(date, hours, 0.0f, 0.0f);
    Place(*m_Sun, sky.ToSun);
    Place(*m_Moon, sky.ToMoon);
    m_SolarTime = sky.SolarTime;
    m_LunarTime = sky.LunarTime;
    m_IsNight = m_SolarTime <= NightSolarTime;

    UpdateLights();
    OnTimeUpdate.Raise();
}

} // namespace Quarro
