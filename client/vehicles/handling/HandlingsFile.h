#pragma once

#include "engine/async/Task.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Quarro {
class Fields;
}

/// The shape of "Assets/Data/Handlings.json". Its tables for boats, bikes, aircraft and animations mean nothing here.
namespace Quarro::Vehicles::HandlingsFile {

/// A row of texts, "Data1" to "Data36". Reading one as a number throws when it is none.
class VehicleData {
public:
    explicit VehicleData(const Fields& row);

    /// Columns count from 1. One that the row lacks is empty.
    const std::string& Text(std::size_t column) const { return m_Columns.at(column - 1); }
    float Number(std::size_t column) const;
    std::int32_t Integer(std::size_t column) const;
    std::uint8_t Byte(std::size_t column) const;
    /// Bare digits, without a prefix.
    std::uint32_t Hexadecimal(std::size_t column) const;

private:
    template <class T, class... Base>
    T Parse(std::size_t column, Base... base) const;

    std::array<std::string, 36> m_Columns;
};

struct Data {
    std::vector<VehicleData> vehicleData;
};

Task<Data> Load();

} // namespace Quarro::Vehicles::HandlingsFile
