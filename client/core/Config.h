#pragma once

#include "client/core/LaunchOptions.h"
#include "engine/base/Service.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Quarro {

/// The paths and the web endpoint, fixed for the whole run. Any thread may read them.
class Config : public Service<Config> {
public:
    /// Names this client's entry of the web configuration and its folder on the resource host, whatever it runs on.
    static constexpr std::string_view Platform = "Android";

    explicit Config(LaunchOptions options);

    /// Comes with the build, and needs no `Config` to be there.
    static std::string_view ApplicationVersion();

    static const LaunchOptions& Launch() { return Get().m_Options; }

    /// Without a trailing slash.
    static const std::string& ServerAddress() { return Launch().Endpoint; }

    static std::filesystem::path ResourcesPath() { return Launch().DataFolder / "Assets"; }
    static std::filesystem::path AssetsLoadPath() { return ResourcesPath(); }
    static std::filesystem::path LogsPath() { return Launch().DataFolder / "Logs"; }
    static std::filesystem::path DataPath() { return Launch().DataFolder / "Data"; }
    static std::filesystem::path WebViewPath() { return ResourcesPath() / "webview"; }
    static std::filesystem::path BuiltInWebViewPath() { return Launch().ApplicationFolder / "WebView"; }

private:
    LaunchOptions m_Options;
};

} // namespace Quarro
