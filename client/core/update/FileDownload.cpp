/*
 * Runs the attempts in a coroutine that starts with the object. Each attempt streams the response
 * to disk and then checks the stored file in a job. Meanwhile Update, called from outside, turns
 * the shared byte counter into progress events.
 */
#include "client/core/update/FileDownload.h"

#include "client/core/helpers/Utils.h"
#include "engine/async/Jobs.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/http/HttpClient.h"

#include <stdexcept>

namespace Quarro {
namespace {

constexpr float RetrySeconds = 3.0f;
constexpr const char* WrongSize = "Invalid file size";

} // namespace

void CheckStoredFile(const std::filesystem::path& file, std::int64_t size, const std::optional<std::string>& hash)
{
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("The file is missing");
    // The size is compared before the hash, so a file cut short is rejected without being read
    // through.
    if (std::filesystem::file_size(file) != static_cast<std::uintmax_t>(size))
        throw std::runtime_error(WrongSize);
    if (hash && !Text::EqualIgnoringCase(Utils::CalculateMD5(file), *hash))
        throw std::runtime_error("Invalid file hash");
}

FileDownload::FileDownload(std::string loadPath, std::filesystem::path savePath, std::int64_t size,
                           std::optional<std::string> hash, int attempts)
    : m_LoadPath(std::move(loadPath)),
      m_SavePath(std::move(savePath)),
      m_Size(size),
      m_Hash(std::move(hash)),
      m_Attempts(Start(attempts))
{}

void FileDownload::Update()
{
    if (!m_DownloadedBytes)
        return;
    const std::int64_t downloaded = *m_DownloadedBytes;
    // Raises the difference: counter values of 500 and then 800 report 500 and then 300.
    OnProgress.Raise(downloaded - std::exchange(m_LastDownloadedBytes, downloaded));
}

Routine FileDownload::Start(int attempts)
{
    for (int attempt = 1;; ++attempt) {
        // Carries the message out of the handler, because a coroutine cannot await inside a catch
        // block.
        std::optional<std::string> error;
        try {
            co_await SendRequest();
        } catch (const std::exception& failure) {
            Log::Exception(std::current_exception());
            error = failure.what();
        }
        m_DownloadedBytes.reset();

        if (!error)
            co_return OnCompleted.Raise();
        // The first attempt is made whatever the limit. With a limit of 3 there are at most two
        // pauses.
        if (attempt >= attempts)
            co_return OnFailed.Raise(*error);
        co_await Wait::RealSeconds(RetrySeconds);
    }
}

Task<void> FileDownload::SendRequest()
{
    // Each attempt has a new counter, so a transfer that still holds an old one cannot add to it.
    // The last count restarts with it, or the next difference would be negative.
    m_DownloadedBytes = std::make_shared<std::atomic<std::int64_t>>(0);
    m_LastDownloadedBytes = 0;

    const HttpResponse response = co_await HttpClient::Get().Send({
        .Url = m_LoadPath,
        .SaveTo = m_SavePath,
        .MaxBodyBytes = m_Size,
        .ReceivedBytes = m_DownloadedBytes,
        .TotalSeconds = 0.0f,
    });
    if (!response.Succeeded())
        throw std::runtime_error(response.IsTooLarge ? WrongSize : response.Error());

    // The job gets copies, so it does not depend on this object still existing while it hashes.
    co_await Jobs::Run([file = m_SavePath, size = m_Size, hash = m_Hash] { CheckStoredFile(file, size, hash); });
}

} // namespace Quarro
