#pragma once

#include <chrono>
#include <cstdint>

namespace Quarro {

/// Spreads bursts of streaming work over frames. Each frame starts with a full budget.
class FrameBudget {
public:
    using Clock = std::chrono::steady_clock;

    /// Charges the time for which it lives.
    class Spending {
    public:
        explicit Spending(FrameBudget& budget) : m_Budget(budget) {}
        ~Spending() { m_Budget.Charge(Clock::now() - m_Start); }
        Spending(const Spending&) = delete;
        Spending& operator=(const Spending&) = delete;

    private:
        FrameBudget& m_Budget;
        Clock::time_point m_Start = Clock::now();
    };

    bool HasTimeLeft() const;
    void Charge(Clock::duration time);
    /// From now on there is always time left, for a tool that minds no long frames.
    void Lift() { m_IsLifted = true; }

private:
    static constexpr std::chrono::microseconds Allowance{2000};

    bool m_IsLifted = false;
    std::uint64_t m_Frame = 0;
    Clock::duration m_Spent{};
};

} // namespace Quarro
