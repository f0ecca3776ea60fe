#pragma once

#include "tests/client/vehicles/VehicleFixture.h"

namespace Quarro::Testing {

/// The vehicles with everything that the sandbox has to dress them in, and the RPCs that do it.
class WorkshopFixture : public VehicleFixture {
protected:
    WorkshopFixture();

    /// Runs a custom RPC's handlers on a payload of these values.
    template <class... Values>
    static void Send(Network::RPC_CustomType type, const Values&... values)
    {
        Network::PacketData payload = Network::PacketData::Create();
        (payload.Write(values), ...);
        Network::RakNetClient::OnCustomRPC(type)(payload);
    }

    /// That of the first slot with this role.
    static std::shared_ptr<Material> MaterialOf(const BaseVehicle& vehicle, Data::VisualComponentType type);
    /// Long enough for a chain of loads.
    void LetLoad()
    {
        static_cast<void>(RunUntil([] { return false; }, 0.1f));
    }
};

} // namespace Quarro::Testing
