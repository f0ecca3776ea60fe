#include "tests/engine/assets/TestContent.h"

#include "engine/base/Files.h"
#include "tests/engine/assets/GlbFile.h"

namespace Quarro::Testing {

void TestContent::Add(std::string_view address, std::string_view bytes)
{
    const std::filesystem::path file = m_Folder / std::to_string(++m_FileCount);
    Files::Write(file, bytes);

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

} // namespace Quarro::Testing
