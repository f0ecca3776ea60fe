#pragma once

#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

namespace Quarro::Testing {

/// What a healthy run never logs: errors, and warnings that the page and the game do not understand each other.
inline std::vector<std::string> Complaints(const LogCapture& log)
{
    std::vector<std::string> complaints = log.Failures();
    for (const std::string& warning : log.Messages(LogType::Warning)) {
        if (warning.starts_with("Page script failed") || warning.starts_with("Dropped the page event"))
            complaints.push_back(warning);
    }
    return complaints;
}

} // namespace Quarro::Testing
