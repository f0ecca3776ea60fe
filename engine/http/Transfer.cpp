#include "engine/http/Transfer.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Quarro {
namespace {

constexpr long MaxRedirects = 20;
constexpr long BufferBytes = 512L * 1024;
constexpr const char* Protocols = "http,https";

bool HasAnyOf(std::string_view text, std::string_view characters)
{
    return text.find('\0') != std::string_view::npos || text.find_first_of(characters) != std::string_view::npos;
}

/// A proxy's loopback is not ours.
std::string HostsWithoutProxy()
{
    const char* listed = std::getenv("no_proxy");
    if (!listed)
        listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

} // namespace

Transfer::Transfer(HttpRequest request, std::weak_ptr<Promise<HttpResponse>> claim)
    : m_Request(std::move(request)), m_Claim(std::move(claim))
{}

CURL* Transfer::Prepare()
{
    m_Handle.reset(curl_easy_init());
    SetAddress();
    SetCallbacks();
    SetHeaders();
    if (m_Request.Form)
        SetForm(*m_Request.Form);
    return Handle();
}

bool Transfer::HasTimedOut() const
{
    using Seconds = std::chrono::duration<float>;
    const Clock::time_point now = Clock::now();
    return now - m_LastHeard > Seconds(m_Request.SilenceSeconds) ||
           (m_Request.TotalSeconds > 0.0f && now - m_Started > Seconds(m_Request.TotalSeconds));
}

void Transfer::Finish(CURLcode outcome)
{
    ReadStatus();
    const bool stoppedAtFailureStatus = outcome == CURLE_WRITE_ERROR && !m_Response.HasSuccessStatus();
    if (outcome != CURLE_OK && !stoppedAtFailureStatus && m_Response.TransferError.empty())
        m_Response.TransferError = curl_easy_strerror(outcome);

    // An empty body has not made its file yet.
    if (m_Response.Succeeded() && !m_Request.SaveTo.empty() && WriteToFile({})) {
        m_File.close();
        CheckFile();
    }
    Deliver();
}

void Transfer::Fail(std::string reason)
{
    m_Response.TransferError = std::move(reason);
    Deliver();
}

void Transfer::SetAddress()
{
    if (HasAnyOf(m_Request.Url, "\r\n") || m_Request.Url.find("://") == std::string::npos)
        throw std::invalid_argument("The address is malformed");

    curl_easy_setopt(Handle(), CURLOPT_URL, m_Request.Url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(Handle(), CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not wait for a name lookup that hangs.
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::SetCallbacks()
{
    const curl_write_callback onHeader = [](char* /*line*/, std::size_t /*one*/, std::size_t size, void* transfer) {
        static_cast<Transfer*>(transfer)->m_LastHeard = Clock::now();
        return size;
    };
    const curl_write_callback onBody = [](char* bytes, std::size_t /*one*/, std::size_t size, void* transfer) {
        return static_cast<Transfer*>(transfer)->Receive({bytes, size}) ? size : std::size_t{CURL_WRITEFUNC_ERROR};
    };
    curl_easy_setopt(Handle(), CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(Handle(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(Handle(), CURLOPT_BUFFERSIZE, BufferBytes);
}

void Transfer::SetHeaders()
{
    for (const auto& [name, value] : m_Request.Headers) {
        if (name.empty() || HasAnyOf(name, "\r\n:; ") || HasAnyOf(value, "\r\n"))
            throw std::invalid_argument("A header is malformed");
        // The semicolon is how curl spells an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
    }
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, m_Headers.get());
}

void Transfer::SetForm(const std::vector<FormFile>& files)
{
    m_Form.reset(curl_mime_init(Handle()));
    for (const FormFile& file : files) {
        curl_mimepart* const section = curl_mime_addpart(m_Form.get());
        curl_mime_name(section, file.Field.c_str());
        curl_mime_filename(section, file.FileName.c_str());
        curl_mime_type(section, file.ContentType.c_str());
        curl_mime_data(section, file.Bytes.data(), file.Bytes.size());
    }
    curl_easy_setopt(Handle(), CURLOPT_MIMEPOST, m_Form.get());
}

void Transfer::ReadStatus()
{
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    m_Response.Status = static_cast<int>(status);
}

bool Transfer::Receive(std::string_view bytes)
{
    m_LastHeard = Clock::now();
    ReadStatus();
    if (!m_Response.HasSuccessStatus())
        return false;

    m_ReceivedBytes += std::ssize(bytes);
    if (m_ReceivedBytes > m_Request.MaxBodyBytes) {
        m_Response.IsTooLarge = true;
        m_Response.TransferError = "The answer is too large";
        return false;
    }
    if (m_Request.ReceivedBytes)
        m_Request.ReceivedBytes->store(m_ReceivedBytes);

    if (!m_Request.SaveTo.empty())
        return WriteToFile(bytes);
    m_Response.Body += bytes;
    return true;
}

bool Transfer::WriteToFile(std::string_view bytes)
{
    if (!m_File.is_open()) {
        std::error_code ignored; // Opening the file tells.
        std::filesystem::create_directories(m_Request.SaveTo.parent_path(), ignored);
        m_File.open(m_Request.SaveTo, std::ios::binary | std::ios::trunc);
    }
    m_File.write(bytes.data(), std::ssize(bytes));
    return CheckFile();
}

bool Transfer::CheckFile()
{
    if (m_File.fail()) {
        m_Response.TransferError = fmt::format("Could not write {}: {}", m_Request.SaveTo.filename().string(),
                                               std::generic_category().message(errno));
    }
    return !m_File.fail();
}

void Transfer::Deliver()
{
    m_File.close();
    if (const auto promise = m_Claim.lock())
        promise->SetValue(std::move(m_Response));
}

} // namespace Quarro
