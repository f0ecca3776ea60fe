/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Quarro::Testing {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "quarro-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace Quarro::Testing
