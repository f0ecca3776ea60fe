#include "tests/support/WithheldFile.h"

#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace Quarro::Testing {
namespace {

[[noreturn]] void ThrowLastError(const std::filesystem::path& file)
{
    throw std::system_error(errno, std::generic_category(), file.string());
}

} // namespace

WithheldFile::WithheldFile(std::filesystem::path file) : m_File(std::move(file)), m_Bytes(Files::Read(m_File))
{
    std::filesystem::remove(m_File);
    try {
        if (mkfifo(m_File.c_str(), 0600) != 0)
            ThrowLastError(m_File);
        m_Pipe = open(m_File.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_Pipe < 0)
            ThrowLastError(m_File);
        // The bytes go in at once on release, with nobody bound to read them if the file was never opened.
        const int capacity = fcntl(m_Pipe, F_SETPIPE_SZ, static_cast<int>(m_Bytes.size()));
        if (capacity < 0 || static_cast<std::size_t>(capacity) < m_Bytes.size())
            throw std::length_error(m_File.string() + " is too long for a pipe");
    } catch (...) {
        if (m_Pipe >= 0)
            close(m_Pipe);
        PutBack();
        throw;
    }
}

WithheldFile::~WithheldFile()
{
    try {
        Release();
    } catch (...) {
        // Closing the pipe still ends the read, if with too few bytes.
        close(std::exchange(m_Pipe, -1));
    }
}

void WithheldFile::Release()
{
    if (m_Pipe < 0)
        return;
    // Reads that begin from now on open the file itself.
    PutBack();
    for (std::string_view rest = m_Bytes; !rest.empty();) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(m_Pipe, rest.data(), rest.size()));
        if (written < 0)
            ThrowLastError(m_File);
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    close(std::exchange(m_Pipe, -1));
}

void WithheldFile::PutBack()
{
    Files::WriteAtomically(m_File, m_Bytes);
}

} // namespace Quarro::Testing
