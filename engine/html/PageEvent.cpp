#include "engine/html/PageEvent.h"

#include <limits>

namespace Quarro {
namespace {

template <typename Stored, typename Result>
bool ReadAs(const PageValue& value, Result& result)
{
    const Stored* const stored = std::get_if<Stored>(&value);
    if (stored)
        result = *stored;
    return stored != nullptr;
}

template <typename Number>
bool ReadNumber(const PageValue& value, Number& result)
{
    const double* const number = std::get_if<double>(&value);
    const bool fits =
        number && *number >= std::numeric_limits<Number>::lowest() && *number <= std::numeric_limits<Number>::max();
    if (fits)
        result = static_cast<Number>(*number);
    return fits;
}

} // namespace

bool ReadPageValue(const PageValue& value, bool& result)
{
    return ReadAs<bool>(value, result);
}

bool ReadPageValue(const PageValue& value, int& result)
{
    return ReadNumber(value, result);
}

bool ReadPageValue(const PageValue& value, float& result)
{
    return ReadNumber(value, result);
}

bool ReadPageValue(const PageValue& value, std::string& result)
{
    return ReadAs<std::string>(value, result);
}

bool ReadPageValue(const PageValue& value, std::string_view& result)
{
    return ReadAs<std::string>(value, result);
}

} // namespace Quarro
