#pragma once

#include "engine/async/Task.h"
#include "engine/base/Event.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Quarro {

/// Throws unless the file has that size and, if one is given, that MD5 in either case. It reads the whole file.
void CheckStoredFile(const std::filesystem::path& file, std::int64_t size, const std::optional<std::string>& hash);

/// Fetches one file, and tries again until it has arrived whole. It starts when it is made, raises nothing before the
/// next frame, and ends with exactly one of `OnCompleted` and `OnFailed` unless it is destroyed first. Main thread.
class FileDownload {
public:
    FileDownload(std::string loadPath, std::filesystem::path savePath, std::int64_t size,
                 std::optional<std::string> hash, int attempts);
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    Event<> OnCompleted;
    /// The bytes that have arrived since the last report.
    Event<std::int64_t> OnProgress;
    /// Why the last attempt failed.
    Event<const std::string&> OnFailed;

    /// Reports progress. Call it once per frame.
    void Update();

private:
    Routine Start(int attempts);
    /// One attempt. Throws when it fails.
    Task<void> SendRequest();

    std::string m_LoadPath;
    std::filesystem::path m_SavePath;
    std::int64_t m_Size;
    std::optional<std::string> m_Hash;

    /// Counted by the transfer's thread; null between attempts.
    std::shared_ptr<std::atomic<std::int64_t>> m_DownloadedBytes;
    std::int64_t m_LastDownloadedBytes = 0;
    Routine m_Attempts;
};

} // namespace Quarro
