/*
 * Rows of the handling file are loaded as text columns, and a column becomes a number only when it
 * is asked for. A malformed figure therefore fails at its first use, not in Load, with an error
 * that names the handling, the text and the column.
 */
#include "client/vehicles/handling/HandlingsFile.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Quarro::Vehicles::HandlingsFile {

// The keys count from 1 and the array from 0, so Data1 lands at index 0.
VehicleData::VehicleData(const Fields& row)
{
    for (std::size_t index = 0; index < m_Columns.size(); ++index)
        row.Read(fmt::format("Data{}", index + 1), m_Columns[index]);
}

// std::from_chars takes neither leading spaces nor a plus sign, so both are removed first. The
// whole text must be used up: "1.5kg" and empty text throw. For floats it accepts "inf" and "nan",
// so a result need not be finite.
template <class T, class... Base>
T VehicleData::Parse(std::size_t column, Base... base) const
{
    std::string_view digits = Quarro::Text::Trim(Text(column));
    if (digits.starts_with('+'))
        digits.remove_prefix(1);

    T value{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base...);
    if (error != std::errc() || stop != end)
        throw std::runtime_error(
            fmt::format("The handling {} has \"{}\" as its Data{}", Text(1), Text(column), column));
    return value;
}

float VehicleData::Number(std::size_t column) const
{
    return Parse<float>(column);
}

std::int32_t VehicleData::Integer(std::size_t column) const
{
    return Parse<std::int32_t>(column);
}

// The text is read as a number and not as a character: "75" gives 75, while "256" and "-1" throw.
std::uint8_t VehicleData::Byte(std::size_t column) const
{
    return Parse<std::uint8_t>(column);
}

// A prefix is refused, because "0x10" stops after the zero.
std::uint32_t VehicleData::Hexadecimal(std::size_t column) const
{
    return Parse<std::uint32_t>(column, 16);
}

Task<Data> Load()
{
    const std::shared_ptr<JsonAsset> file = co_await Assets::Require<JsonAsset>("Assets/Data/Handlings.json");
    Data data;
    // The local `file` keeps the asset alive while its rows are read, and they keep the file's
    // order.
    for (const Fields& row : file->Root().List("vehicleData"))
        data.vehicleData.emplace_back(row);
    co_return data;
}

} // namespace Quarro::Vehicles::HandlingsFile
