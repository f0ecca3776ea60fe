#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Quarro::F {

std::string Nl2Br(std::string_view text);
/// Escapes the angle brackets, and writes each newline as "[br]".
std::string OptimizeHTML(std::string_view text);
/// Turns each "[element]" back into a tag and a new line, indented by the tags opened since the last closing one.
std::string CleanElement(std::string_view html, std::string_view element);
/// How many opening tags the text holds.
int FindOccurrences(std::string_view html);

bool IsNullOrWhiteSpace(std::string_view text);
/// Also gives the memory back.
void Clear(std::string& builder);
/// Knows the Latin and Cyrillic letters. Throws on an empty text.
std::string FirstCharToUpper(std::string_view text);

/// The local time as "26 Dec 14:05:09".
std::string CurrentDateForLogging();
double DateTimeToUnixTimestamp(std::chrono::system_clock::time_point time);

} // namespace Quarro::F
