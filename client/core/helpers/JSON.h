#pragma once

#include "engine/base/Json.h"

#include <string>
#include <string_view>

namespace Quarro {

/// The one reader for the page's small JSON messages. Main thread, one document at a time.
class JSON {
public:
    /// Replaces the document. A text that is not JSON fails only when it is read.
    static const JSON& Parse(std::string_view json);
    static void Reset();

    /// The top-level value. Throws when the text is not JSON.
    Json Read() const;

private:
    static JSON& Reader();

    std::string m_Stream; ///< Keeps its capacity from one document to the next.
};

} // namespace Quarro
