#pragma once

#include "engine/async/Task.h"
#include "engine/base/Service.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quarro {

class TransferThread;

/// Makes web requests. The bytes move on a thread of its own, whatever the frame rate; call it on the main thread.
class HttpClient : public Service<HttpClient> {
public:
    HttpClient();
    ~HttpClient();

    /// Never completes inside the call, and a failure is a value. Dropping the task abandons the request.
    Task<HttpResponse> Send(HttpRequest request);
    Task<HttpResponse> Fetch(std::string url) { return Send({.Url = std::move(url)}); }

    /// Percent-encodes a text as one segment of an address.
    static std::string EncodeSegment(std::string_view text);
    /// Percent-encodes each segment of a path, and keeps the slashes between them.
    static std::string EncodePath(std::string_view path);

private:
    std::unique_ptr<TransferThread> m_Thread;
};

} // namespace Quarro
