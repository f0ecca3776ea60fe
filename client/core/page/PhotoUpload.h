#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Quarro {

/// Posts files of the page's folder as a form. The page hears "WebRequestCompleted" if that succeeds; otherwise the
/// routine fails and the page hears nothing. The address and the headers may hold secrets, so no failure names them.
Routine SendPhotos(int requestId, std::string url, std::string headersJson, std::string filesJson);

} // namespace Quarro
