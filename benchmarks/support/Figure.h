#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Quarro::Testing {

/// What a figure ought to reach.
struct Goal {
    double Limit = 0.0;
    bool IsCeiling = true;
};

Goal AtMost(double limit);
Goal AtLeast(double limit);

/// Prints one line of `./test bench`: the name, the measured value, the goal, and "ok" or "short".
void ReportFigure(std::string_view name, double measured, Goal goal, std::string_view unit);

/// The wall-clock seconds that `work` takes: the best of `runs`, since noise only ever adds time.
double MeasureSeconds(const std::function<void()>& work, int runs = 1);

/// The middle one of some readings; of an even number, the upper of the two in the middle.
double Median(std::vector<double> values);

/// The memory that this process holds in RAM.
double ResidentMegabytes();

/// The heap memory that this process has allocated and not yet freed: unlike `ResidentMegabytes`, it leaves out
/// what the allocator keeps after it was freed.
double AllocatedMegabytes();

} // namespace Quarro::Testing
