/*
 * Writes a configuration into a temporary folder, starts nginx on a free loopback port and returns
 * once it listens.
 */
#include "tests/scenes/support/Nginx.h"

#include "engine/base/Files.h"
#include "tests/support/Patience.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/format.h>

namespace Quarro::Testing {
namespace {

/// One process under the user who started it, with all its files in its prefix.
constexpr std::string_view Configuration = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    access_log off;
    sendfile on;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{};
        location /gams/ {{ alias "{}/"; }}
    }}
}})";

int FreePort()
{
    asio::io_context context;
    // Port 0 makes the system choose. The acceptor closes at the end of the statement, which
    // leaves the port to nginx.
    return asio::ip::tcp::acceptor(context, {asio::ip::address_v4::loopback(), 0}).local_endpoint().port();
}

ChildProcess Start(const std::filesystem::path& prefix, int port, const std::filesystem::path& folder)
{
    Files::Write(prefix / "nginx.conf", fmt::format(Configuration, port, folder.string()));
    // Sending the error log to stderr puts a failed start into `Errors()`.
    return ChildProcess({"/usr/sbin/nginx", "-p", prefix, "-c", "nginx.conf", "-e", "stderr"});
}

} // namespace

// The members are initialized in the order of their declaration, so port and prefix exist before
// `Start` uses them.
Nginx::Nginx(const std::filesystem::path& folder)
    : m_Port(FreePort()), m_Process(Start(m_Prefix.Path(), m_Port, folder))
{
    // It writes this once it listens.
    Await([this] { return std::filesystem::exists(m_Prefix / "nginx.pid") || m_Process.ExitCode(); }, "nginx to start");
    // The wait also ends when nginx exits, which means that it could not start.
    if (m_Process.ExitCode())
        throw std::runtime_error(m_Process.Errors());
}

} // namespace Quarro::Testing
