#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Quarro::Testing {

/// A web server on loopback that says what the test tells it to, and 404 to all else.
class FakeWebServer {
public:
    struct Section {
        std::string Field;
        std::string FileName;
        std::string ContentType;
        std::string Bytes;

        bool operator==(const Section&) const = default;
    };

    struct Request {
        std::string Method;
        /// As it was sent, still percent-encoded.
        std::string Target;
        std::map<std::string, std::string> Headers;
        std::vector<Section> Form;
    };

    struct Reply {
        std::string Body;
        int Status = 200;
        std::map<std::string, std::string> Headers;
        /// Sends half of the body, and then nothing until `Resume`.
        bool Stalls = false;
    };

    FakeWebServer();
    ~FakeWebServer();

    std::string Address(const std::string& path = "") const
    {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

    void Serve(const std::string& path, Reply reply);
    void Serve(const std::string& path, std::string body) { Serve(path, Reply{.Body = std::move(body)}); }
    /// Lets the replies that stall, now and later, go on.
    void Resume();

    std::vector<Request> Requests() const;
    /// How many requests had a target that holds `text`.
    int Count(const std::string& text) const;

private:
    std::shared_ptr<const Reply> Answer(const std::string& path, Request request);
    void WaitUntilResumed();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Resumed;
    bool m_IsResumed = false;
    std::map<std::string, std::shared_ptr<const Reply>> m_Replies;
    std::vector<Request> m_Requests;

    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    std::jthread m_Thread;
};

} // namespace Quarro::Testing
