#include "client/core/Config.h"

#include "client/core/BuildInfo.h"

namespace Quarro {

Config::Config(LaunchOptions options) : m_Options(std::move(options))
{
    while (m_Options.Endpoint.ends_with('/'))
        m_Options.Endpoint.pop_back();
    if (!m_Options.DataFolder.empty())
        m_Options.DataFolder = std::filesystem::absolute(m_Options.DataFolder);
}

std::string_view Config::ApplicationVersion()
{
    return BuildInfo::Version;
}

} // namespace Quarro
