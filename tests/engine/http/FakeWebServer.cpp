/*
 * Answers HTTP requests on loopback from a table of replies that the test fills. Worker threads of
 * httplib record each request and look up its reply in `Answer`, under the mutex that the test's
 * own calls take as well. A stalling reply sends part of its body and then blocks its worker until
 * `Resume`. The constructor returns once the server is running, and the destructor releases
 * blocked workers before it stops the server.
 */
#include "tests/engine/http/FakeWebServer.h"

#include <httplib.h>

#include <algorithm>

namespace Quarro::Testing {
namespace {

// A stalled reply keeps its worker, so there must be others to answer meanwhile.
constexpr std::size_t Threads = 16;

FakeWebServer::Request Describe(const httplib::Request& request)
{
    // The headers go from a multimap into a map, so of a repeated name one value is kept.
    FakeWebServer::Request described{request.method, request.target, {request.headers.begin(), request.headers.end()}};
    for (const auto& [field, file] : request.files)
        described.Form.push_back({field, file.filename, file.content_type, file.content});
    return described;
}

} // namespace

FakeWebServer::FakeWebServer() : m_Server(std::make_unique<httplib::Server>())
{
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        // The lookup uses the path without its query, while the recorded target keeps it. Shared
        // ownership keeps the reply alive even if `Serve` replaces it during sending.
        const std::shared_ptr<const Reply> reply = Answer(request.path, Describe(request));
        response.status = reply->Status;
        for (const auto& [name, value] : reply->Headers)
            response.set_header(name, value);
        if (reply->Body.empty())
            return;

        const auto send = [this, reply](std::size_t sent, std::size_t remaining, httplib::DataSink& sink) {
            if (reply->Stalls && sent > 0)
                WaitUntilResumed();
            // A stalling body of 9 bytes goes out as 5, then after the wait as 4. A body of one
            // byte is sent whole at once and so never stalls.
            return sink.write(reply->Body.data() + sent, reply->Stalls && sent == 0 ? (remaining + 1) / 2 : remaining);
        };
        response.set_content_provider(reply->Body.size(), "text/html", send);
    };
    // One request to a connection, so idle connections do not occupy workers.
    m_Server->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(Threads); };

    // Binding happens before the thread starts, so the port is known when `Address` is first
    // called.
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    m_Thread = std::jthread([this] { m_Server->listen_after_bind(); });
    // Stopping a server that is not yet running has no effect, and the thread would then never
    // end.
    while (!m_Server->is_running())
        std::this_thread::yield();
}

FakeWebServer::~FakeWebServer()
{
    // A worker still waiting would keep the server from finishing, and joining `m_Thread` would
    // hang.
    Resume();
    m_Server->stop();
}

void FakeWebServer::Serve(const std::string& path, Reply reply)
{
    const std::scoped_lock lock(m_Mutex);
    m_Replies[path] = std::make_shared<const Reply>(std::move(reply));
}

void FakeWebServer::Resume()
{
    const std::scoped_lock lock(m_Mutex);
    m_IsResumed = true;
    m_Resumed.notify_all();
}

std::vector<FakeWebServer::Request> FakeWebServer::Requests() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

int FakeWebServer::Count(const std::string& text) const
{
    const auto matches = [&](const Request& request) { return request.Target.find(text) != std::string::npos; };
    // Counts in a copy, so the lock is not held during the search.
    return static_cast<int>(std::ranges::count_if(Requests(), matches));
}

std::shared_ptr<const FakeWebServer::Reply> FakeWebServer::Answer(const std::string& path, Request request)
{
    const std::scoped_lock lock(m_Mutex);
    // Recorded before the reply goes out, so a client that has its answer will find its request
    // listed.
    m_Requests.push_back(std::move(request));
    const auto reply = m_Replies.find(path);
    return reply != m_Replies.end() ? reply->second : std::make_shared<const Reply>(Reply{"Not here", 404});
}

void FakeWebServer::WaitUntilResumed()
{
    std::unique_lock lock(m_Mutex);
    // The flag is checked before waiting and never reset, so a `Resume` that came earlier is not
    // missed.
    m_Resumed.wait(lock, [this] { return m_IsResumed; });
}

} // namespace Quarro::Testing
