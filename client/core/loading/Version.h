#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace Quarro {

/// Two to four numbers with dots between them. A missing number ranks below any other: 1.2 comes before 1.2.0.
class Version {
public:
    /// Throws when the text is no version.
    explicit Version(std::string_view text);

    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> m_Numbers;
};

} // namespace Quarro
