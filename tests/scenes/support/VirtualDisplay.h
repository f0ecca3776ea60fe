#pragma once

#include "tests/support/ChildProcess.h"

#include <optional>
#include <string>
#include <vector>

namespace Quarro::Testing {

/// An X display of the test's own, which is this process's display for as long as it lives. A window of the same size
/// fills it, so that their pixels are the same.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// Works the display's real keyboard and mouse with xdotool: `{"mousemove", "10", "20", "click", "1"}`.
    static void Do(std::vector<std::string> actions);

private:
    ChildProcess m_Server;
    std::optional<std::string> m_FormerDisplay;
};

} // namespace Quarro::Testing
