/*
 * Keeps one document's text in a single shared reader; parsing only stores it, and each read
 * parses it again.
 */
#include "client/core/helpers/JSON.h"

#include <nlohmann/json.hpp>

namespace Quarro {

const JSON& JSON::Parse(std::string_view json)
{
    Reader().m_Stream.assign(json);
    return Reader();
}

void JSON::Reset()
{
    Reader().m_Stream.clear();
}

Json JSON::Read() const
{
    return ParseJson(m_Stream);
}

JSON& JSON::Reader()
{
    static JSON reader;
    return reader;
}

} // namespace Quarro
