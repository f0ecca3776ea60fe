#pragma once

#include "engine/base/Json.h"
#include "engine/html/HtmlView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Quarro::Testing {

/// The game's end of the bridge with no browser behind it: the test plays the page.
class FakeHtmlView final : public HtmlView {
public:
    /// All that the game ran, raised and asked to load, in order.
    std::vector<std::string> Scripts;
    std::vector<std::string> Addresses;

    using HtmlView::Bindings;
    using HtmlView::Receive;

    /// A new page arrives and finishes loading.
    void FinishLoading()
    {
        Receive(R"(["ready", ""])");
        Receive(R"(["loaded", ""])");
    }

    template <class... Arguments>
    void Emit(const std::string& name, const Arguments&... arguments)
    {
        Receive(DumpJson(Json::array({Json("event"), Json(name), Json(arguments)...})));
    }

    void FocusTextField(bool focused) { Receive(focused ? R"(["focus", "text"])" : R"(["focus", "none"])"); }

    /// How many of the scripts hold `text`.
    int Count(std::string_view text) const
    {
        return static_cast<int>(std::ranges::count_if(
            Scripts, [&](const std::string& script) { return script.find(text) != std::string::npos; }));
    }

    void MapHost(std::string /*host*/, std::filesystem::path /*folder*/) override {}
    void Load(const std::string& address) override { Addresses.push_back(address); }
    void Execute(std::string_view script) override { Scripts.emplace_back(script); }
    void SendInput(const DeviceEvent& /*event*/) override {}
    void Update() override {}
    const HtmlFrame& Frame() const override { return m_Frame; }

private:
    HtmlFrame m_Frame;
};

} // namespace Quarro::Testing
