#include "engine/base/Files.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The tree's includes point one way. Between the top folders: client → engine, transport; sandbox → engine/base,
// transport; engine and transport know nothing above them. Inside the client a file includes only its own area and
// those before it, but for the few files that wire the areas together, and no headers include each other in a circle.
namespace Quarro::Testing {
namespace {

/// For each file, relative to the root, the project files that it includes.
using IncludeGraph = std::map<std::string, std::vector<std::string>>;

/// The client's areas, each above those before it.
const std::vector<std::string> ClientAreas = {"core", "network", "interface", "world", "vehicles", "audio", "players"};

IncludeGraph ReadIncludes(const std::vector<std::string>& folders)
{
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    IncludeGraph graph;
    for (const std::string& folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp")
                continue;
            std::vector<std::string>& includes =
                graph[entry.path().lexically_relative(SourceFolder()).generic_string()];
            std::istringstream text(Files::Read(entry.path()));
            std::smatch match;
            for (std::string line; std::getline(text, line);)
                if (std::regex_search(line, match, include))
                    includes.push_back(match[1].str());
        }
    return graph;
}

/// False for an include beside its file, such as a shader's part.
bool IsProjectPath(const std::string& include)
{
    return include.find('/') != std::string::npos;
}

/// "file -> include" for each project include of the files below `folder` that starts with none of `allowed`.
std::vector<std::string> ForeignIncludes(const IncludeGraph& graph, const std::string& folder,
                                         const std::vector<std::string>& allowed)
{
    std::vector<std::string> found;
    for (const auto& [file, includes] : graph)
        if (file.starts_with(folder))
            for (const std::string& target : includes)
                if (IsProjectPath(target) && std::ranges::none_of(allowed, [&](const std::string& prefix) {
                        return target.starts_with(prefix);
                    }))
                    found.push_back(file + " -> " + target);
    return found;
}

/// The area of a file below client/, or the end of `ClientAreas`.
std::size_t AreaOf(const std::string& file)
{
    for (std::size_t area = 0; area < ClientAreas.size(); ++area)
        if (file.starts_with("client/" + ClientAreas[area] + "/"))
            return area;
    return ClientAreas.size();
}

/// The files whose job is to wire the areas together, which may include any of them: the root, the page's requests, the
/// loader, the RPC handlers and the pools. Their headers keep to the order like any other.
const std::vector<std::string> WiringFiles = {
    "client/core/Game.cpp", "client/core/Application.cpp", "client/core/Systems.cpp", "client/core/PageRequests.cpp",
    "client/core/loading/", "client/network/handlers/",    "client/core/pools/",
};

bool IsWiring(const std::string& file)
{
    return file.ends_with(".cpp") &&
           std::ranges::any_of(WiringFiles, [&](const std::string& wiring) { return file.starts_with(wiring); });
}

/// "file -> include" for each client file, but the wiring, that includes a later area.
std::vector<std::string> UpwardIncludes(const IncludeGraph& graph)
{
    std::vector<std::string> found;
    for (const auto& [file, includes] : graph)
        if (AreaOf(file) < ClientAreas.size() && !IsWiring(file))
            for (const std::string& target : includes)
                if (const std::size_t area = AreaOf(target); area < ClientAreas.size() && area > AreaOf(file))
                    found.push_back(file + " -> " + target);
    return found;
}

/// One circle of headers that include each other, first header repeated at its end, or nothing.
std::vector<std::string> HeaderCircle(const IncludeGraph& graph)
{
    enum class Mark { Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> circle;
    auto visit = [&](auto& self, const std::string& header) -> bool {
        if (const auto mark = marks.find(header); mark != marks.end()) {
            if (mark->second == Mark::Done)
                return false;
            circle.assign(std::ranges::find(path, header), path.end());
            circle.push_back(header);
            return true;
        }
        marks[header] = Mark::Open;
        path.push_back(header);
        if (const auto includes = graph.find(header); includes != graph.end())
            for (const std::string& target : includes->second)
                if (target.ends_with(".h") && graph.contains(target) && self(self, target))
                    return true;
        path.pop_back();
        marks[header] = Mark::Done;
        return false;
    };
    for (const auto& [file, includes] : graph)
        if (file.ends_with(".h") && visit(visit, file))
            return circle;
    return {};
}

TEST(Includes, TheTopFoldersPointOneWay)
{
    const IncludeGraph graph = ReadIncludes({"client", "engine", "sandbox", "transport"});
    ASSERT_GT(graph.size(), 1000u);

    EXPECT_THAT(ForeignIncludes(graph, "transport/", {"transport/"}), testing::IsEmpty());
    EXPECT_THAT(ForeignIncludes(graph, "engine/", {"engine/"}), testing::IsEmpty());
    EXPECT_THAT(ForeignIncludes(graph, "sandbox/", {"sandbox/", "engine/base/", "transport/"}), testing::IsEmpty());
    EXPECT_THAT(ForeignIncludes(graph, "client/", {"client/", "engine/", "transport/"}), testing::IsEmpty());
}

TEST(Includes, ClientFilesIncludeOnlyEarlierAreasAndHeadersNeverInACircle)
{
    const IncludeGraph graph = ReadIncludes({"client", "engine", "transport"});
    for (const auto& [file, includes] : graph)
        if (file.starts_with("client/") && std::ranges::count(file, '/') > 1)
            EXPECT_LT(AreaOf(file), ClientAreas.size()) << file << " is in an area that has no place in the order";
    EXPECT_THAT(UpwardIncludes(graph), testing::IsEmpty());
    EXPECT_THAT(HeaderCircle(graph), testing::IsEmpty());
}

TEST(Includes, TheChecksFindWhatTheyLookFor)
{
    const IncludeGraph graph = {
        {"client/core/A.h", {"client/world/B.h", "engine/base/Math.h"}},
        {"client/world/B.h", {"client/world/C.h"}},
        {"client/world/C.h", {"client/world/B.h", "vector"}},
        {"client/world/C.cpp", {"client/audio/D.h"}},
        {"client/core/loading/E.cpp", {"client/players/F.h"}},
        {"client/core/loading/E.h", {"client/players/F.h"}},
        {"engine/base/Math.h", {"client/core/A.h"}},
    };
    EXPECT_THAT(ForeignIncludes(graph, "engine/", {"engine/"}),
                testing::ElementsAre("engine/base/Math.h -> client/core/A.h"));
    EXPECT_THAT(UpwardIncludes(graph), testing::ElementsAre("client/core/A.h -> client/world/B.h",
                                                            "client/core/loading/E.h -> client/players/F.h",
                                                            "client/world/C.cpp -> client/audio/D.h"));
    EXPECT_THAT(HeaderCircle(graph), testing::ElementsAre("client/world/B.h", "client/world/C.h", "client/world/B.h"));
}

} // namespace
} // namespace Quarro::Testing
