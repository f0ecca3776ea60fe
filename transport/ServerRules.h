#pragma once

#include <cstddef>
#include <string>

namespace Quarro::Transport {

/// Whom a server lets in.
struct ServerRules {
    /// Clients that are still shaking hands count too.
    std::size_t MaxConnections = 100;
    /// Compared byte for byte.
    std::string Password;
};

} // namespace Quarro::Transport
