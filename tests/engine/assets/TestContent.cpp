/*
 * Puts files made on the spot within reach of a test's asset store, each through a catalogue with
 * a single entry.
 */
#include "tests/engine/assets/TestContent.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "tests/engine/assets/GlbFile.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarro::Testing {

void TestContent::Add(std::string_view address, std::string_view bytes)
{
    // Files are named by number, since an address may contain slashes or be added twice.
    const std::filesystem::path file = m_Folder / std::to_string(++m_FileCount);
    Files::Write(file, bytes);
    // Keeps the first file of an address, in step with the store, where the earlier catalogue
    // wins.
    m_Files.try_emplace(Text::ToLower(address), file);

    Catalogue catalogue;
    catalogue.Add(address, file);
    m_Store.AddCatalogue(std::move(catalogue));
}

void TestContent::AddTemplate(std::string_view address, std::string_view nodes)
{
    GlbFile file(nodes);
    file.AddSquareMesh();
    Add(address, file.Bytes());
}

WithheldFile TestContent::Withhold(std::string_view address) const
{
    const auto listed = m_Files.find(Text::ToLower(address));
    if (listed == m_Files.end())
        throw std::invalid_argument(fmt::format("No asset {} was added", address));
    return WithheldFile(listed->second);
}

} // namespace Quarro::Testing
