#include "engine/base/Service.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarro {

void Detail::ThrowServiceError(const std::type_info& service, const char* problem)
{
    throw std::logic_error(fmt::format("{} {}", Text::TypeName(service), problem));
}

} // namespace Quarro
