#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Quarro {

/// Small values by key that outlast the run, in one JSON file. A value that is missing or of another kind reads as the
/// fallback. Main thread only.
class Preferences : public Service<Preferences> {
public:
    /// Reads the file. One that is missing or garbled counts as empty.
    explicit Preferences(std::filesystem::path file);
    /// Flushes.
    ~Preferences();

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Replaces the file atomically, if anything has changed. A failure is logged, and the next flush tries again.
    void Flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T ValueOr(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path m_File;
    std::map<std::string, Value, std::less<>> m_Values;
    bool m_HasChanged = false;
};

} // namespace Quarro
