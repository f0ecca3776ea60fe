/*
 * Converts text between UTF-8 and code page 1251, with one loop for both directions. Each call
 * opens its own converter, so calls share no state.
 */
#include "sandbox/server/wire/WireText.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <system_error>

namespace Quarro::Sandbox::Server {
namespace {

/// The longest character of the code page takes three bytes of UTF-8.
constexpr std::size_t MostGrowth = 3;

std::string Convert(const char* to, const char* from, std::string text)
{
    iconv_t opened = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(opened) == -1)
        throw std::system_error(errno, std::generic_category(), "Code page 1251 is not installed");
    // Closes the converter on every way out, also when the allocation below throws.
    const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

    std::string result(text.size() * MostGrowth, '\0');
    char* input = text.data();
    char* output = result.data();
    std::size_t inputLeft = text.size();
    std::size_t outputLeft = result.size();
    // On an error iconv leaves input at the byte it could not take. That byte becomes a question
    // mark and the loop goes on from there, keeping what is already converted. A two-byte
    // character that the code page lacks thus yields two marks, one for each byte.
    while (inputLeft > 0 && iconv(converter.get(), &input, &inputLeft, &output, &outputLeft) == std::size_t(-1))
        *input = '?';

    result.resize(result.size() - outputLeft);
    return result;
}

} // namespace

std::string ToWireText(std::string_view utf8)
{
    return Convert("CP1251", "UTF-8", std::string(utf8));
}

std::string FromWireText(std::string_view bytes)
{
    return Convert("UTF-8", "CP1251", std::string(bytes));
}

} // namespace Quarro::Sandbox::Server
