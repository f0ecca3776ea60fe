#pragma once

#include <string>
#include <string_view>

/// Between the server's UTF-8 and the wire's code page 1251. What does not convert becomes question marks.
namespace Quarro::Sandbox::Server {

std::string ToWireText(std::string_view utf8);
std::string FromWireText(std::string_view bytes);

} // namespace Quarro::Sandbox::Server
