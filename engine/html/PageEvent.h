#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace Quarro {

/// An argument of an event that the page raised. Anything but a boolean, a number or a text is `monostate`.
using PageValue = std::variant<std::monostate, bool, double, std::string>;

/// Returns false, having done nothing, when the arguments are not what it takes.
using PageEventHandler = std::function<bool(std::span<const PageValue> arguments)>;

/// Names one binding of a page event. No two bindings of a view ever share one.
enum class PageBinding : std::uint64_t { None = 0 };

/// False when the value is of another kind or beyond the type's range. A fraction read as an integer is cut off.
bool ReadPageValue(const PageValue& value, bool& result);
bool ReadPageValue(const PageValue& value, int& result);
bool ReadPageValue(const PageValue& value, float& result);
bool ReadPageValue(const PageValue& value, std::string& result);
bool ReadPageValue(const PageValue& value, std::string_view& result);

/// Adapts a function of bool, int, float and text parameters. Arguments beyond its parameters are ignored.
template <typename... Parameters>
PageEventHandler TypedPageHandler(std::function<void(Parameters...)> handler)
{
    return [handler = std::move(handler)](std::span<const PageValue> arguments) {
        const auto readAndCall = [&](std::remove_cvref_t<Parameters>&... values) {
            [[maybe_unused]] auto argument = arguments.begin();
            if (arguments.size() < sizeof...(values) || !(ReadPageValue(*argument++, values) && ...))
                return false;
            handler(std::move(values)...);
            return true;
        };
        std::tuple<std::remove_cvref_t<Parameters>...> values;
        return std::apply(readAndCall, values);
    };
}

} // namespace Quarro
