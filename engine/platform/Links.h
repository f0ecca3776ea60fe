#pragma once

#include <string>

namespace Quarro::Links {

/// Hands the link to the program that the system has for it, as one argument and past any shell. Throws, having done
/// nothing, unless it is a URL of some scheme other than "file".
void Open(const std::string& link);

} // namespace Quarro::Links
