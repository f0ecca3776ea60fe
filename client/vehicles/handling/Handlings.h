#pragma once

#include "client/vehicles/handling/CommonVehicleHandling.h"
#include "engine/async/Task.h"
#include "engine/base/Service.h"

#include <map>
#include <string>
#include <string_view>

namespace Quarro::Vehicles {

/// The handling of every model, by the name that its definition gives. Filled once while the game loads.
class Handlings : public Service<Handlings> {
public:
    using Table = std::map<std::string, CommonVehicleHandling, std::less<>>;

    static Table& CommonData() { return Get().m_CommonData; }

    /// Fails at the first row that does not parse or repeats a name; the rows before it stay.
    static Task<void> Load();

    /// '4' is all wheels and 'R' the rear ones; anything else drives the front.
    static DriveType GetDriveType(char16_t code);
    /// By the first character. Throws for empty text.
    static DriveType GetDriveType(std::string_view text);

private:
    Table m_CommonData;
};

} // namespace Quarro::Vehicles
