#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <string>

namespace Quarro::Testing {

/// An ordinary web server, hosting a folder under /gams on loopback.
class Nginx {
public:
    explicit Nginx(const std::filesystem::path& folder);

    std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/gams"; }

private:
    int m_Port;
    TemporaryFolder m_Prefix;
    ChildProcess m_Process;
};

} // namespace Quarro::Testing
