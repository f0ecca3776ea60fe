#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Quarro {

/// The default recording device, as 16-bit mono. It records on a thread of its own into a ring of two seconds.
class Microphone {
public:
    /// Null when there is none. It starts out paused.
    static std::unique_ptr<Microphone> Open(int sampleRate);
    ~Microphone();

    /// Whatever was left unread at a pause is gone by the next start.
    void SetRecording(bool recording);

    /// In samples; 0 while paused.
    std::size_t Available() const;
    /// Gives how many samples were read: as many as fit, or as there are.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    struct Device;

    std::size_t Waiting() const;
    void Discard();

    std::unique_ptr<Device> m_Device;
    bool m_IsRecording = false;
};

} // namespace Quarro
