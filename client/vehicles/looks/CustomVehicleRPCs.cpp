/*
 * Turns six server RPCs and two page events into changes to a vehicle's plate, window tints,
 * handling, tuning parts and paint. Each RPC handler first reads all its values through a
 * CheckedReader and passes them on only if WasWhole() holds, so a packet that fails the check
 * changes nothing. Changes go through WhenBuilt() as lambdas that own copies of their values,
 * since the packet may be gone by the time the vehicle is built. Plates are the exception: for a
 * vehicle that is not built they are stored in its spawn info.
 */
#include "client/vehicles/looks/CustomVehicleRPCs.h"

#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/network/CheckedReader.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/handling/HandlingMessage.h"
#include "client/vehicles/looks/LicensePlate.h"
#include "client/vehicles/looks/VehicleMods.h"
#include "client/vehicles/looks/VehiclePaint.h"
#include "client/vehicles/looks/VehicleWindows.h"
#include "client/vehicles/wheeled/Automobile.h"

#include <optional>

namespace Quarro::Vehicles::CustomVehicleRPCs {
namespace {

using Controllers::BaseVehicle;
using Network::CheckedReader;
using Network::PacketData;

constexpr std::int32_t RemoveAction = 1;

Color ReadColor(CheckedReader& reader)
{
    // The braces matter: they fix the order of the four reads from left to right, which the
    // arguments of an ordinary call would not.
    const Vec4 bytes{reader.Byte(), reader.Byte(), reader.Byte(), reader.Byte()};
    // Bytes become shares of one, so 255 gives 1.0 and 51 gives 0.2.
    return Color::FromVector(bytes / 255.0f);
}

CustomFeatures::LicensePlate ReadPlate(CheckedReader& reader)
{
    // Braces keep the reads in wire order here too: type, first text, second text. The type is
    // cast unchecked, as PlateStyle::Of() copes with values outside the enum.
    return {static_cast<LicensePlateType>(reader.Int32()), reader.Text(), reader.Text()};
}

// An unbuilt vehicle keeps just the last plate sent, since each one overwrites the spawn info. A
// built vehicle that does not implement ILicensePlate ignores the plate.
void ApplyPlate(int id, CustomFeatures::LicensePlate plate)
{
    BaseVehicle* vehicle = Pools::Vehicles().Get(id);
    if (!vehicle)
        VehicleManager::GetSpawnInfo(id).LicensePlate = std::move(plate);
    else if (const auto* car = dynamic_cast<ILicensePlate*>(vehicle))
        car->LicensePlate().Set(std::move(plate));
}

void ApplyWindowColor(int id, WindowType window, const Color& color)
{
    Pools::Vehicles().WhenBuilt(id, false, [=](BaseVehicle& vehicle) { vehicle.Windows().SetColor(window, color); });
}

void SetComponent(int id, int component, bool isRemove)
{
    Pools::Vehicles().WhenBuilt(id, false, [=](BaseVehicle& vehicle) {
        if (isRemove)
            vehicle.Mods().RemoveComponent(component);
        else
            vehicle.Mods().AddComponent(component);
    });
}

void OnInitVehicle(PacketData& data)
{
    // The packet holds the id, two skipped bytes, three optional tints, an optional plate and a
    // list of components. Each optional part follows a byte that is zero when the part is absent,
    // and then none of its bytes may be read.
    CheckedReader reader(data, "InitVehicle");
    const int id = reader.Int32();
    reader.SkipBytes(2);
    std::vector<std::pair<WindowType, Color>> tints;
    // The order of this list is the order on the wire.
    for (const WindowType window : {WindowType::Windshield, WindowType::FrontSide, WindowType::Back}) {
        if (reader.Byte() != 0)
            tints.emplace_back(window, ReadColor(reader));
    }
    const auto plate = reader.Byte() != 0 ? std::optional(ReadPlate(reader)) : std::nullopt;
    // The count is a single byte, so at most 255 components are allocated, whatever the packet
    // claims.
    std::vector<int> components(reader.Byte());
    for (int& component : components)
        component = reader.Int32();
    // Nothing has been applied up to here, so leaving now cannot dress the vehicle by halves.
    if (!reader.WasWhole())
        return;

    for (const auto& [window, color] : tints)
        ApplyWindowColor(id, window, color);
    if (plate)
        ApplyPlate(id, *plate);
    for (const int component : components)
        SetComponent(id, component, false);
}

void SetVehicleLicensePlate(PacketData& data)
{
    CheckedReader reader(data, "SetVehicleLicensePlate");
    const int id = reader.Int32();
    CustomFeatures::LicensePlate plate = ReadPlate(reader);
    if (reader.WasWhole())
        ApplyPlate(id, std::move(plate));
}

void SetVehicleHandling(PacketData& data)
{
    CheckedReader reader(data, "SetVehicleHandling");
    const int id = reader.Int32();
    const HandlingMessage message = HandlingMessage::Read(reader);
    if (reader.WasWhole())
        Pools::Vehicles().WhenBuilt(id, true, [message](BaseVehicle& vehicle) { message.ApplyTo(vehicle); });
}

void SetVehicleComponent(PacketData& data)
{
    CheckedReader reader(data, "SetVehicleComponent");
    const int id = reader.Int32();
    const int component = reader.Int32();
    const int action = reader.Int32();
    // Action 1 removes the component; any other number, such as 0 or 2, adds it.
    if (reader.WasWhole())
        SetComponent(id, component, action == RemoveAction);
}

void SetWindowColor(PacketData& data)
{
    CheckedReader reader(data, "SetVehicleWindowColor");
    const int id = reader.Int32();
    const auto window = static_cast<WindowType>(reader.Int32());
    const Color color = ReadColor(reader);
    if (reader.WasWhole())
        ApplyWindowColor(id, window, color);
}

void ResetWindowColor(PacketData& data)
{
    CheckedReader reader(data, "ResetVehicleWindowColor");
    const int id = reader.Int32();
    const auto window = static_cast<WindowType>(reader.Int32());
    if (reader.WasWhole())
        Pools::Vehicles().WhenBuilt(id, false,
                                    [=](BaseVehicle& vehicle) { vehicle.Windows().SetDefaultColor(window); });
}

void SetPaintJob(int id, const std::string& section, const std::string& name)
{
    // The lambda holds its own copies of both strings, although they arrive by reference. The type
    // can be tested only once the vehicle exists, and one that is not an Automobile ignores the
    // call.
    Pools::Vehicles().WhenBuilt(id, false, [=](BaseVehicle& vehicle) {
        if (dynamic_cast<Controllers::Automobile*>(&vehicle))
            vehicle.Paint().SetPaintJob(section, name);
    });
}

void ResetPaintJob(int id)
{
    Pools::Vehicles().WhenBuilt(id, false, [](BaseVehicle& vehicle) { vehicle.Paint().RemovePaintJob(); });
}

} // namespace

void OnRegistrationRPCs()
{
    using namespace Network;
    RakNetClient::OnCustomRPC(RPC_CustomType::InitVehicle) += OnInitVehicle;
    RakNetClient::OnCustomRPC(RPC_CustomType::SetVehicleLicensePlate) += SetVehicleLicensePlate;
    RakNetClient::OnCustomRPC(RPC_CustomType::SetVehicleHandling) += SetVehicleHandling;
    RakNetClient::OnCustomRPC(RPC_CustomType::SetVehicleComponent) += SetVehicleComponent;
    RakNetClient::OnCustomRPC(RPC_CustomType::SetVehicleWindowColor) += SetWindowColor;
    RakNetClient::OnCustomRPC(RPC_CustomType::ResetVehicleWindowColor) += ResetWindowColor;
}

void RegisterBindings()
{
    WebViewSystem::RegisterForEvent("SetVehiclePaintJob", SetPaintJob);
    WebViewSystem::RegisterForEvent("ResetVehiclePaintJob", ResetPaintJob);
}

} // namespace Quarro::Vehicles::CustomVehicleRPCs
