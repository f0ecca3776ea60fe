#pragma once

#include "engine/async/Future.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <curl/curl.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string_view>

namespace Quarro {

/// One request on its way. Once made, it belongs to the transfer thread.
class Transfer {
public:
    Transfer(HttpRequest request, std::weak_ptr<Promise<HttpResponse>> claim);

    /// Throws when the request cannot be sent as it stands.
    CURL* Prepare();
    CURL* Handle() const { return m_Handle.get(); }

    /// Nobody waits for it any more.
    bool IsAbandoned() const { return m_Claim.expired(); }
    bool HasTimedOut() const;

    void Finish(CURLcode outcome);
    void Fail(std::string reason);

private:
    using Clock = std::chrono::steady_clock;

    void SetAddress();
    void SetCallbacks();
    void SetHeaders();
    void SetForm(const std::vector<FormFile>& files);

    void ReadStatus();
    bool Receive(std::string_view bytes);
    bool WriteToFile(std::string_view bytes);
    bool CheckFile();
    void Deliver();

    HttpRequest m_Request;
    HttpResponse m_Response;
    std::weak_ptr<Promise<HttpResponse>> m_Claim;

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> m_Form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Handle{nullptr, curl_easy_cleanup};

    std::ofstream m_File;
    std::int64_t m_ReceivedBytes = 0;
    Clock::time_point m_Started = Clock::now();
    Clock::time_point m_LastHeard = m_Started;
};

} // namespace Quarro
