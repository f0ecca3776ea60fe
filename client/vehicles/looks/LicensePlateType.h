#pragma once

#include <cstdint>
#include <string>

namespace Quarro::Vehicles {

/// Any other value shows as `None`.
enum class LicensePlateType : std::int32_t { None, RU, KZ, BY, UA, Custom, Police, Taxi };

namespace CustomFeatures {

/// What a server wants on a plate. The texts are UTF-8.
struct LicensePlate {
    LicensePlateType Type = LicensePlateType::None;
    std::string FirstText;
    std::string SecondText;
};

} // namespace CustomFeatures
} // namespace Quarro::Vehicles
