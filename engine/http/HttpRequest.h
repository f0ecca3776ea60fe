#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarro {

struct HttpHeader {
    std::string Name;
    std::string Value;
};

/// One section of a multipart form.
struct FormFile {
    std::string Field;
    std::string FileName;
    std::string ContentType;
    std::string Bytes;
};

/// A GET, or a POST when it has a form. Only http and https are spoken, also after a redirect.
struct HttpRequest {
    std::string Url;
    /// A header that could be read as two fails the request.
    std::vector<HttpHeader> Headers;
    std::optional<std::vector<FormFile>> Form;

    /// When set, the body of a successful answer replaces this file, whose folder is made, and is not kept in memory.
    std::filesystem::path SaveTo;
    /// A longer body fails the request.
    std::int64_t MaxBodyBytes = std::int64_t{64} << 20;
    /// When set, it counts the body's bytes as they arrive.
    std::shared_ptr<std::atomic<std::int64_t>> ReceivedBytes;

    /// The longest wait for the headers, and then for each next byte.
    float SilenceSeconds = 100.0f;
    /// The limit on the whole request; 0 for none.
    float TotalSeconds = 100.0f;
};

} // namespace Quarro
