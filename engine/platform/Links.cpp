/*
 * Checks that a link starts with an acceptable scheme and has no control characters before SDL
 * passes it to the system.
 */
#include "engine/platform/Links.h"

#include "engine/base/Text.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace Quarro::Links {
namespace {

/// In lower case; empty when the link does not begin with one.
std::string SchemeOf(const std::string& link)
{
    const std::string text = Text::ToLower(link);
    const std::size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    const bool hasScheme = end != std::string::npos && text[end] == ':' && text.front() >= 'a' && text.front() <= 'z';
    return hasScheme ? text.substr(0, end) : "";
}

} // namespace

void Open(const std::string& link)
{
    const std::string scheme = SchemeOf(link);
    // Unsigned, or the bytes of UTF-8 letters could count as negative.
    const bool hasControls = std::ranges::any_of(link, [](unsigned char character) { return character < ' '; });
    if (scheme.empty() || scheme == "file" || hasControls)
        throw std::invalid_argument("Refused to open a link that is no URL, or that of a local file");
    if (SDL_OpenURL(link.c_str()) != 0)
        throw std::runtime_error(SDL_GetError());
}

} // namespace Quarro::Links
