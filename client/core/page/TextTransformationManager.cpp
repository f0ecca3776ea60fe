/*
 * Changes the case of UTF-8 text one code point at a time, under a fixed locale.
 */
#include "client/core/page/TextTransformationManager.h"

#include "engine/base/Text.h"

#include <locale>

namespace Quarro {

bool TextTransformationManager::CaseMapCharacters(Operation operation, std::string_view text, std::string& result)
{
    // Built once, on first use; the constructor throws where the system lacks this locale.
    static const std::locale invariant("C.UTF-8");

    result.clear();
    if (operation != Operation::Uppercase && operation != Operation::Lowercase && operation != Operation::Capitalize)
        return true;

    bool isInWord = false;
    for (const char32_t decoded : Text::DecodeUtf8(text)) {
        const auto character = static_cast<wchar_t>(decoded);
        const bool isUpper = operation == Operation::Uppercase || (operation == Operation::Capitalize && !isInWord);
        const wchar_t mapped = isUpper ? std::toupper(character, invariant) : std::tolower(character, invariant);
        Text::AppendUtf8(result, static_cast<char32_t>(mapped));
        // An apostrophe continues a word but cannot begin one: Capitalize turns "don't STOP" into
        // "Don't Stop".
        isInWord = std::isalnum(character, invariant) || (isInWord && character == L'\'');
    }
    return true;
}

} // namespace Quarro
