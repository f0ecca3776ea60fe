#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

/// The world's clock, with the sun and the moon where it puts them. It stands still until the server sets it. The sun
/// rises at about 9 and is highest at 15. Main thread only.
class WorldTime final : public Component, public Service<WorldTime> {
public:
    /// Hours by which the clock is ahead of the solar model's reference time.
    static constexpr float TimeZoneOffset = 3.0f;
    static constexpr int Years = 2023;
    static constexpr int Months = 6;
    static constexpr int Days = 1;

    /// Raised after every recomputation, even when the time is the same.
    static inline Event<> OnTimeUpdate;

    /// Hours beyond 24 simply run on into the next day.
    static void Set(int hours, int minutes);

    /// Hours. Without a clock it is noon, and day.
    static float TimeOfDay() { return Find() ? Get().m_TimeOfDay : Noon; }
    static float TimeOfDayWithOffsets() { return TimeOfDay() - TimeZoneOffset; }
    static bool IsNight() { return Find() && Get().m_IsNight; }

    /// The heights of the sun and the moon, 0 to 1.
    static float SolarTime() { return Get().m_SolarTime; }
    static float LunarTime() { return Get().m_LunarTime; }
    /// Each lies a metre from this component's object and looks at it, the way its light travels.
    static SceneObject& Sun() { return *Get().m_Sun; }
    static SceneObject& Moon() { return *Get().m_Moon; }

    void OnCreate() override;

private:
    static constexpr float Noon = 12.0f;

    void UpdateTime();

    float m_TimeOfDay = Noon;
    bool m_IsNight = false;
    float m_SolarTime = 0.0f;
    float m_LunarTime = 0.0f;
    Handle<SceneObject> m_Sun;
    Handle<SceneObject> m_Moon;
};

} // namespace Quarro
