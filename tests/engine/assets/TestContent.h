#pragma once

#include "engine/assets/AssetStore.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WithheldFile.h"

#include <map>
#include <string>
#include <string_view>

namespace Quarro::Testing {

/// The asset store of a test, with a temporary folder to fill it from. Make it after the `Runtime`.
class TestContent {
public:
    void Add(std::string_view address, std::string_view bytes);
    /// A template from the JSON text of its glTF nodes, the first being the root. Mesh 0 is a level square of 1 m.
    void AddTemplate(std::string_view address, std::string_view nodes);

    /// Until the result is released or ends, a load of an asset added here waits, having begun to read its file.
    [[nodiscard]] WithheldFile Withhold(std::string_view address) const;

    AssetStore& Store() { return m_Store; }

private:
    TemporaryFolder m_Folder;
    AssetStore m_Store;
    /// By address in lower case; the first file added for an address is the one listed.
    std::map<std::string, std::filesystem::path> m_Files;
    int m_FileCount = 0;
};

} // namespace Quarro::Testing
