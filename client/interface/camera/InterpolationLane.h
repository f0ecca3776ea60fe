#pragma once

#include "client/interface/camera/CameraMode.h"
#include "engine/base/Math.h"

namespace Quarro {

/// A point that travels in a straight line, on real time in seconds.
class InterpolationLane {
public:
    InterpolationLane(const Vec3& from, const Vec3& to, int milliseconds, CameraInterpolateMode mode, double now)
        : m_From(from), m_To(to), m_Seconds(milliseconds / 1000.0), m_StartTime(now), m_Mode(mode)
    {}

    /// Until `Advance` has given the end point.
    bool IsActive() const { return m_Mode != CameraInterpolateMode::None; }

    Vec3 Advance(double now)
    {
        const float progress = m_Seconds > 0.0 ? static_cast<float>((now - m_StartTime) / m_Seconds) : 1.0f;
        if (progress >= 1.0f) {
            m_Mode = CameraInterpolateMode::None;
            return m_To;
        }
        const bool isEased = m_Mode == CameraInterpolateMode::Cut;
        return Math::Lerp(m_From, m_To, isEased ? Math::SmoothStep(0.0f, 1.0f, progress) : progress);
    }

private:
    Vec3 m_From;
    Vec3 m_To;
    double m_Seconds;
    double m_StartTime;
    CameraInterpolateMode m_Mode;
};

} // namespace Quarro
