#pragma once

#include <functional>
#include <vector>

namespace Quarro::Network {

class PacketData;

/// The handlers of one RPC, run in the order they were added. With none, the RPC is consumed silently.
///
/// The payload lives only for the call: a handler reads all of it before it returns or starts to wait.
class CallbackRPC {
public:
    using Handler = std::function<void(PacketData&)>;

    /// Handlers are added at registration and stay for the whole run.
    CallbackRPC& operator+=(Handler handler)
    {
        m_Handlers.push_back(std::move(handler));
        return *this;
    }

    /// A handler's failure skips those behind it and reaches the caller.
    void operator()(PacketData& data) const
    {
        for (const Handler& handler : m_Handlers)
            handler(data);
    }

    bool HasHandlers() const { return !m_Handlers.empty(); }

private:
    std::vector<Handler> m_Handlers;
};

} // namespace Quarro::Network
