#include "engine/html/HtmlView.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/html/LocalFiles.h"
#include "engine/html/Script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace Quarro {
namespace {

PageValue ToPageValue(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    return {};
}

/// Empty when the text is no JSON array.
std::vector<PageValue> ReadMessage(std::string_view message)
{
    const std::optional<Json> parsed = TryParseJson(message);
    std::vector<PageValue> values;
    if (parsed && parsed->is_array()) {
        for (const Json& value : *parsed)
            values.push_back(ToPageValue(value));
    }
    return values;
}

} // namespace

std::string HtmlView::LocalAddress(std::string_view host, std::string_view path)
{
    return fmt::format("{}://{}/{}", LocalFiles::Scheme, host, path);
}

void HtmlView::Trigger(std::string_view name, std::string_view arguments)
{
    Execute(fmt::format("window.quarro.raise({}, [{}])", Script::Literal(name), arguments));
}

void HtmlView::SetMediaFeature(std::string_view name, std::string_view value)
{
    Execute(fmt::format("document.documentElement.setAttribute('data-{}', {})", Script::Escape(name),
                        Script::Literal(value)));
}

PageBinding HtmlView::Bind(std::string name, PageEventHandler handler)
{
    const PageBinding binding{++m_LastBinding};
    m_Bindings.emplace(binding, Binding{std::move(name), std::move(handler)});
    return binding;
}

void HtmlView::Unbind(PageBinding binding)
{
    m_Bindings.erase(binding);
}

void HtmlView::Receive(std::string_view message)
{
    const std::vector<PageValue> values = ReadMessage(message);
    std::string kind;
    std::string subject;
    if (values.size() < 2 || !ReadPageValue(values[0], kind) || !ReadPageValue(values[1], subject))
        Log::Warning("Dropped a malformed message of the page");
    else if (kind == "ready")
        BeginPage();
    else if (kind == "loaded")
        OnLoaded.Raise();
    else if (kind == "event")
        Dispatch(subject, std::span(values).subspan(2));
    else if (kind == "focus")
        SetTextInputFocused(subject == "text");
    else if (kind == "error")
        Log::Warning("Page script failed: {}", subject);
}

void HtmlView::BeginPage()
{
    m_Bindings.clear();
    if (m_TextInputFocused)
        SetTextInputFocused(false);
    OnReadyForBindings.Raise();
}

void HtmlView::Dispatch(const std::string& name, std::span<const PageValue> arguments)
{
    // Handlers bind and unbind, so each is looked up when its turn comes and runs as a copy.
    std::vector<PageBinding> due;
    for (const auto& [id, binding] : m_Bindings) {
        if (binding.Name == name)
            due.push_back(id);
    }

    for (const PageBinding id : due) {
        const auto binding = m_Bindings.find(id);
        if (binding == m_Bindings.end())
            continue;
        const PageEventHandler handler = binding->second.Handler;
        Guarded([&] {
            if (!handler(arguments))
                Log::Warning("Dropped the page event {}: an argument is missing or of the wrong kind", name);
        });
    }
}

void HtmlView::SetTextInputFocused(bool focused)
{
    m_TextInputFocused = focused;
    OnTextInputFocusChanged.Raise(focused);
}

} // namespace Quarro
