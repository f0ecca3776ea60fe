#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace Quarro {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view NameOf(LogType type);

/// Hears every message, on the thread that logs it, for as long as it lives. Calls never overlap.
class LogListener {
public:
    using Callback = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback m_Callback;
};

/// Any thread may log. Messages go to the listeners and to the console.
namespace Log {

void Write(LogType type, std::string_view message) noexcept;

/// Switches the copy on standard output off or on.
void SetConsoleEnabled(bool enabled);

/// The `what()` of a failure of any type.
std::string Describe(const std::exception_ptr& failure);

void Exception(const std::exception_ptr& failure) noexcept;

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

/// An exception boundary: runs `work`, logs its failure, and tells whether there was none.
template <class Work>
bool Guarded(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

} // namespace Quarro
