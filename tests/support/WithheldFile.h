#pragma once

#include <filesystem>
#include <string>

namespace Quarro::Testing {

/// Holds back a file's bytes: until `Release`, or the end of this, a read of the file opens it and waits. Whatever
/// happens, the read then gets every byte, so that no reader is left waiting.
class WithheldFile {
public:
    /// Throws, leaving the file as it was, where the bytes are more than a pipe can hold.
    explicit WithheldFile(std::filesystem::path file);
    ~WithheldFile();
    WithheldFile(const WithheldFile&) = delete;
    WithheldFile& operator=(const WithheldFile&) = delete;

    void Release();

private:
    void PutBack();

    std::filesystem::path m_File;
    std::string m_Bytes;
    /// The pipe that stands in for the file, open for writing as well, so that the reader's open never waits.
    int m_Pipe = -1;
};

} // namespace Quarro::Testing
