#pragma once

#include "sandbox/web/PhotoAlbum.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Quarro::Sandbox {

struct WebOptions {
    /// A static endpoint, as `Pack` writes it.
    std::filesystem::path Folder;
    std::string BindAddress = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t Port = 0;
    /// Where the game server listens, on this same host.
    std::uint16_t GamePort = 0;
    /// Called on the server's threads.
    std::function<std::size_t()> CountPlayers = [] { return 0; };
};

/// Hosts an endpoint under /gams, on threads of its own from construction on. It is the static folder, except that the
/// configuration names this very host and its real ports, the online count is live, and photos can be shared.
class WebServer {
public:
    /// Throws when the folder holds no endpoint or the address cannot be had.
    explicit WebServer(WebOptions options);
    ~WebServer();

    /// What a client on this machine takes as `--endpoint`.
    std::string Endpoint() const;

private:
    void AddRoutes();
    void Bind();

    WebOptions m_Options;
    PhotoAlbum m_Album;
    std::unique_ptr<httplib::Server> m_Server;
    std::jthread m_Thread;
};

} // namespace Quarro::Sandbox
