/*
 * Serves a folder over HTTP, with a few answers made up on the spot. The constructor checks the
 * folder, registers the routes, binds the address and only then starts the listening thread, so a
 * bad folder or a taken port throws to the caller. The handlers run on the library's threads and
 * hold references to the options and the album, which therefore must outlive the listening. The
 * destructor stops the server first, and the thread is joined as the members go.
 */
#include "sandbox/web/WebServer.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quarro::Sandbox {
namespace {

constexpr int NotFound = 404;
// 32 MiB, which bounds the whole body of a request and not each photo in it.
constexpr std::size_t MaxUploadBytes = std::size_t{32} << 20;
constexpr const char* JsonType = "application/json";

/// The configuration as a client must see it that reached us as `authority` (a host, and perhaps a port).
std::string PointAtThisHost(const std::string& configuration, const std::string& authority, std::uint16_t gamePort)
{
    Json blocks = ParseJson(configuration);
    for (Json& block : blocks) {
        block["cdn"] = fmt::format("http://{}/gams/cdn", authority);
        for (Json& server : block["servers"]) {
            // Cuts off the port: "localhost:8080" gives "localhost". With no colon, rfind gives
            // npos and substr keeps the whole name.
            server["ip"] = authority.substr(0, authority.rfind(':'));
            server["port"] = gamePort;
            server["photos"] = fmt::format("http://{}/gams/photos", authority);
        }
    }
    return DumpJson(blocks);
}

void ServeFile(const WebOptions& options, const httplib::Request& request, httplib::Response& response)
{
    const std::optional<std::filesystem::path> file = Files::Inside(options.Folder, request.matches[1].str());
    if (!file || !std::filesystem::is_regular_file(*file)) {
        response.status = NotFound;
    } else if (file->filename() == "info.json") {
        // The addresses are built from the name the client itself used, so they work for it
        // whether it came by loopback or over the network.
        const std::string authority = request.get_header_value("Host");
        response.set_content(PointAtThisHost(Files::Read(*file), authority, options.GamePort), JsonType);
    } else {
        response.set_content(Files::Read(*file), "application/octet-stream");
    }
}

/// Answers with the addresses that the photos now have.
void TakePhotos(PhotoAlbum& album, const httplib::Request& request, httplib::Response& response)
{
    Json links = Json::array();
    for (const auto& [field, file] : request.files) {
        // Form fields of another name are skipped; a form without photos gets an empty array.
        if (field == "photo")
            links.push_back(
                fmt::format("http://{}/gams/photos/{}.png", request.get_header_value("Host"), album.Add(file.content)));
    }
    response.set_content(DumpJson(links), JsonType);
}

void ServePhoto(const PhotoAlbum& album, const httplib::Request& request, httplib::Response& response)
{
    // A number that does not parse becomes 0, which the album never gives out, so it ends as not
    // found.
    if (const auto photo = album.Find(Text::Parse<std::size_t>(request.matches[1].str()).value_or(0)))
        response.set_content(*photo, "image/png");
    else
        response.status = NotFound;
}

} // namespace

WebServer::WebServer(WebOptions options) : m_Options(std::move(options)), m_Server(std::make_unique<httplib::Server>())
{
    if (!std::filesystem::is_directory(m_Options.Folder / "projects"))
        throw std::runtime_error(fmt::format("{} holds no endpoint: pack one first.", m_Options.Folder.string()));

    AddRoutes();
    Bind();
    // The thread is the last member, so it is destroyed, and joined, before the server and the
    // album that it uses.
    m_Thread = std::jthread([this] { m_Server->listen_after_bind(); });
    // A server that has not begun to listen cannot be stopped.
    while (!m_Server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer()
{
    // Makes listen_after_bind return; without it the join that follows would wait forever.
    m_Server->stop();
}

std::string WebServer::Endpoint() const
{
    const std::string host = m_Options.BindAddress == "0.0.0.0" ? "127.0.0.1" : m_Options.BindAddress;
    return fmt::format("http://{}:{}/gams", host, m_Options.Port);
}

void WebServer::AddRoutes()
{
    // The library takes the first route that matches, so the catch-all for files has to come last.
    // Ahead of the others it would swallow the count and the photos.
    m_Server->Get("/gams/online.json", [this](const httplib::Request& /*request*/, httplib::Response& response) {
        response.set_content(DumpJson({{"quarro_new", m_Options.CountPlayers()}}), JsonType);
    });
    m_Server->Post("/gams/photos", std::bind_front(TakePhotos, std::ref(m_Album)));
    m_Server->Get(R"(/gams/photos/(\d+)\.png)", std::bind_front(ServePhoto, std::cref(m_Album)));
    m_Server->Get("/gams/(.+)", std::bind_front(ServeFile, std::cref(m_Options)));
    m_Server->set_payload_max_length(MaxUploadBytes);
}

void WebServer::Bind()
{
    // The library's own options would let a second server share a port that is taken.
    m_Server->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // An idle connection would hold one of the few threads, and hold up the server's end.
    m_Server->set_keep_alive_max_count(1);

    const bool takesAnyPort = m_Options.Port == 0;
    const int port = takesAnyPort ? m_Server->bind_to_any_port(m_Options.BindAddress) : m_Options.Port;
    // bind_to_any_port has already bound and reports failure as a negative port, while a fixed
    // port is bound only here, inside the condition.
    if (takesAnyPort ? port < 0 : !m_Server->bind_to_port(m_Options.BindAddress, port))
        throw std::runtime_error(
            fmt::format("The address {}:{} cannot be had.", m_Options.BindAddress, m_Options.Port));
    // Stored so that Endpoint names the real port when 0 was asked for.
    m_Options.Port = static_cast<std::uint16_t>(port);
}

} // namespace Quarro::Sandbox
