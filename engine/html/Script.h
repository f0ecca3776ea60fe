#pragma once

#include <concepts>
#include <string>
#include <string_view>

/// How values are spliced into scripts, so that no value can change the statement around it.
namespace Quarro::Script {

/// The text as it must stand between the quotes of a string literal.
std::string Escape(std::string_view text);

/// The text as markup that shows it literally. It still has to be escaped for the script that carries it.
std::string AsPlainText(std::string_view text);

/// A value as a whole literal: text in single quotes, a number in the shortest form that reads back the same.
std::string Literal(std::string_view text);
std::string Literal(float number);
std::string Literal(double number);

template <std::integral T>
std::string Literal(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "true" : "false";
    else
        return std::to_string(value);
}

/// The literals of the values, with a comma and a blank between them.
template <typename... Values>
std::string Arguments(const Values&... values)
{
    std::string list;
    ((list += (list.empty() ? "" : ", ") + Literal(values)), ...);
    return list;
}

} // namespace Quarro::Script
