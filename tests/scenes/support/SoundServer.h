#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarro::Testing {

/// A private PulseAudio with speakers that nobody hears, and a microphone that a test can talk into.
class SoundServer {
public:
    SoundServer();

    /// For a process that is to use these devices, as "NAME=value".
    std::vector<std::string> Environment() const;

    /// Says the sentence into the microphone, over and over, for as long as the result lives.
    std::unique_ptr<ChildProcess> Speak(const std::string& sentence) const;
    /// Plays a WAV file into the microphone, once.
    std::unique_ptr<ChildProcess> Play(const std::filesystem::path& file) const;

private:
    TemporaryFolder m_Folder;
    ChildProcess m_Server;
};

} // namespace Quarro::Testing
