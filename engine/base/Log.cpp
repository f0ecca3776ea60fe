/*
 * Every message, whatever its type, passes through `Write`, which holds one lock while it prints
 * to standard output and then calls the listeners in the order they registered. Listeners are kept
 * as pointers to their own callbacks, so each registers and removes itself under that same lock.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Quarro {
namespace {

struct Outputs {
    std::mutex Mutex;
    std::vector<const LogListener::Callback*> Listeners;
    bool Console = true;
};

Outputs& TheOutputs()
{
    // A static listener reaches this in its constructor, so the outputs are complete before it is
    // and are destroyed after it.
    static Outputs outputs;
    return outputs;
}

void WriteToConsole(LogType type, std::string_view message)
{
    const std::string line = fmt::format("[{}] {}\n", NameOf(type), message);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace

std::string_view NameOf(LogType type)
{
    // In the order of `LogType`, whose value is the index.
    constexpr std::string_view Names[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return Names[static_cast<int>(type)];
}

LogListener::LogListener(Callback callback) : m_Callback(std::move(callback))
{
    const std::scoped_lock lock(TheOutputs().Mutex);
    TheOutputs().Listeners.push_back(&m_Callback);
}

LogListener::~LogListener()
{
    // Waits for a message being delivered, so the callback is not destroyed during a call.
    const std::scoped_lock lock(TheOutputs().Mutex);
    std::erase(TheOutputs().Listeners, &m_Callback);
}

void Log::Write(LogType type, std::string_view message) noexcept
{
    // A listener that logs would wait for itself.
    thread_local bool isWriting = false;
    if (std::exchange(isWriting, true))
        return;

    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.Mutex);
    if (outputs.Console)
        WriteToConsole(type, message);
    // A listener that throws does not stop those after it: the report of its failure enters
    // `Write` again and is dropped there.
    for (const LogListener::Callback* listener : outputs.Listeners)
        Guarded([&] { (*listener)(message, {}, type); });
    isWriting = false;
}

void Log::SetConsoleEnabled(bool enabled)
{
    const std::scoped_lock lock(TheOutputs().Mutex);
    TheOutputs().Console = enabled;
}

std::string Log::Describe(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown failure";
    }
}

void Log::Exception(const std::exception_ptr& failure) noexcept
{
    Write(LogType::Exception, Describe(failure));
}

} // namespace Quarro
