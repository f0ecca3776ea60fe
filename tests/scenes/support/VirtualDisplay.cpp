/*
 * Starts an Xvfb server and points this process's DISPLAY at it until destruction, when the former
 * value returns. Children started meanwhile inherit it, xdotool among them.
 */
#include "tests/scenes/support/VirtualDisplay.h"

#include "engine/base/Text.h"
#include "tests/support/Patience.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace Quarro::Testing {

VirtualDisplay::VirtualDisplay(int width, int height)
    : m_Server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", width, height)})
{
    // Xvfb writes its display number and then a newline, so the newline proves the number
    // complete: "99\n" becomes ":99".
    Await([this] { return m_Server.Output().ends_with('\n'); }, "Xvfb to start");
    if (const char* const former = std::getenv("DISPLAY"))
        m_FormerDisplay = former;
    setenv("DISPLAY", fmt::format(":{}", Text::Trim(m_Server.Output())).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay()
{
    // A variable that was unset must be unset again, as an empty one is not the same.
    if (m_FormerDisplay)
        setenv("DISPLAY", m_FormerDisplay->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

void VirtualDisplay::Do(std::vector<std::string> actions)
{
    actions.insert(actions.begin(), "xdotool");
    ChildProcess tool(actions);
    if (tool.WaitForExit() != 0)
        throw std::runtime_error("xdotool failed: " + tool.Errors());
}

} // namespace Quarro::Testing
