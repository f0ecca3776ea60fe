#pragma once

#include "engine/base/Service.h"

#include <cstdint>

namespace Quarro {

/// The game's time, in seconds. It moves only when the frame loop advances it, so a test can run a minute in a moment.
class Clock : public Service<Clock> {
public:
    /// A longer frame counts as this long in scaled time, which bounds the steps that it has to catch up.
    static constexpr float MaxFrameSeconds = 1.0f / 3.0f;

    void BeginFrame(float realSeconds);
    /// Enters the next fixed step, if one is due.
    bool BeginStep();
    void EndStep() { m_IsInStep = false; }

private:
    friend class Time;

    double m_Now = 0.0;
    double m_StepNow = 0.0;
    double m_UnscaledNow = 0.0;
    float m_Delta = 0.0f;
    float m_UnscaledDelta = 0.0f;
    float m_FixedDelta = 0.03f;
    float m_StepDelta = 0.0f;
    float m_Scale = 1.0f;
    std::uint64_t m_Frame = 0;
    std::uint64_t m_Step = 0;
    bool m_IsInStep = false;
};

/// Reads the clock, in seconds. Jobs may do so while the main thread waits for them.
class Time {
public:
    /// Scaled time since the start: of the step inside a fixed step, else of the frame.
    static double Now();
    /// The length of the step inside a fixed step, else the scaled length of the frame.
    static float Delta();

    /// Real time, as of the frame's start.
    static double UnscaledNow();
    static float UnscaledDelta();

    static float FixedDelta();
    /// A step that is under way keeps its length.
    static void SetFixedDelta(float seconds);

    static float Scale();
    static void SetScale(float scale);

    /// How many frames and fixed steps have begun.
    static std::uint64_t Frame();
    static std::uint64_t Step();
    static bool IsInStep();

    /// How far the frame lies beyond the last fixed step, 0 to 1: the weight for interpolating bodies.
    static float StepFraction();
};

} // namespace Quarro
