/*
 * Changes the look and handling of vehicles and remembers the changes so that they can be told
 * again. A command finds the vehicle at hand, alters its Dress and sends the change to those who
 * see it now. When the garage shows a vehicle to someone later, Describe sends that viewer the
 * stored Dress. Paint is the exception, as its colours are kept on the vehicle itself. Dresses are
 * made on first need and dropped on a tick once their vehicle is gone.
 */
#include "sandbox/content/vehicles/Handling.h"
#include "sandbox/content/vehicles/Tuning.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/Garage.h"

#include <fmt/format.h>

#include <array>
#include <optional>

namespace Quarro::Sandbox::Server {
namespace {

constexpr int WindowCount = 3;
constexpr std::uint32_t ColorEvent = 3;
constexpr std::int32_t RunScript = 2;

/// In the order of their numbers on the wire.
constexpr std::array<std::string_view, 8> PlateTypes{"none", "ru", "kz", "by", "ua", "custom", "police", "taxi"};
// The index of "custom" in the list above, and it has to stay so if the list changes.
constexpr std::int32_t CustomPlate = 5;

/// Too much power for its rear tyres.
constexpr Handling DriftCar{.Traction = 0.35f,
                            .TractionBias = 0.5f,
                            .Acceleration = 45.0f,
                            .Drive = 'R',
                            .Braking = 3.4f,
                            .SteeringLock = 40.0f};

struct Plate {
    std::int32_t Type = CustomPlate;
    std::string First;
    std::string Second;

    Payload& Write(Payload& payload) const { return payload.I32(Type).LongText(First).LongText(Second); }
};

/// What has been done to one vehicle.
struct Dress {
    /// Red, green, blue and opacity.
    std::optional<std::array<std::uint8_t, 4>> Tint;
    Plate Registration;
    std::set<std::int32_t> Parts;
    std::string_view PaintJob;
    bool Drifts = false;
};

// Joins names with bars and skips one that the text already ends with. Several parts may share a
// name, so a, a, b becomes "a|b", provided equal names stand next to each other.
template <class Range>
std::string Choices(const Range& names)
{
    std::string text;
    for (const std::string_view name : names) {
        if (!text.ends_with(name))
            text += fmt::format("{}{}", text.empty() ? "" : "|", name);
    }
    return text;
}

/// The client's page passes paint jobs on to it.
Post PaintJobMessage(VehicleId id, std::string_view name)
{
    // An empty name means taking the paint job off. A name is put between single quotes as it
    // stands, so no entry in the list of paint jobs may contain one.
    const std::string script = name.empty() ? fmt::format("quarro.emit('ResetVehiclePaintJob', {})", id)
                                            : fmt::format("quarro.emit('SetVehiclePaintJob', {}, '{}', '{}')", id,
                                                          Tuning::PaintJobSection, name);
    return {CustomRpc::ScriptingEvent, Payload().I32(RunScript).U8(1).LongText(script)};
}

Post HandlingMessage(VehicleId id, const Handling& car)
{
    Payload payload;
    // Zeros counts in bits, hence the 8. It returns the same payload, so the fields after a gap
    // can be chained to it.
    const auto unused = [&](std::size_t bytes) -> Payload& { return payload.Zeros(bytes * 8); };
    // The fields have no tags, so their order and the gaps are the format. The first line fills 12
    // bytes and the gap 21, which puts Traction at byte 33, and the whole comes to 127 bytes.
    payload.I32(id).I32(0).Float(car.Mass);
    unused(21).Float(car.Traction).U8(car.Drive).U8('P').U8(car.Gears);
    unused(4).Float(car.Acceleration);
    unused(4).Float(car.TopSpeed).Float(car.Braking).Float(car.BrakeBias).Float(car.SteeringLock);
    unused(4).Float(car.TractionBias).Float(car.SpringForce).Float(car.SpringDamping);
    // Droop is held as a positive number and sent as a negative one.
    unused(4).Float(car.Bump).Float(-car.Droop).Float(car.SpringBias);
    return {CustomRpc::SetVehicleHandling, unused(27)};
}

bool IsCar(const Vehicle& vehicle)
{
    return vehicle.Model.Id == Fleet::Saloon.Id || vehicle.Model.Id == Fleet::Sports.Id;
}

/// Paint, glass, plates and tuning: it does them, and tells each client that is given the vehicle later.
class Workshop final : public Feature {
public:
    explicit Workshop(Realm& realm)
        : Feature(realm),
          m_Garage(realm.Get<Garage>()),
          m_Showing(m_Garage.OnShown.Subscribe(std::bind_front(&Workshop::Describe, this)))
    {
        Add("/paint COLOUR [COLOUR]", "respray the vehicle, from 0 to 255", &Workshop::Paint);
        Add(fmt::format("/paintjob [{}]", Choices(Tuning::PaintJobs)), "give the car a livery, or none",
            &Workshop::Wrap);
        Add("/tint [R G B OPACITY]", "tint the windows, from 0 to 255, or clear them", &Workshop::Tint);
        Add(fmt::format("/plate {} [TEXT [TEXT]]", Choices(PlateTypes)), "change the plates", &Workshop::Register);
        Add("/tune " + Choices(Tuning::All | std::views::transform(&TuningPart::Name)), "fit a part, or take it off",
            &Workshop::Tune);
        Add("/drift", "give the car more power and less grip", &Workshop::Loosen);
    }

    void OnTick() override
    {
        // Keeps the map from gathering entries for vehicles that the garage no longer has.
        std::erase_if(m_Dresses, [&](const auto& entry) { return !m_Garage.Find(entry.first); });
    }

private:
    void Add(std::string usage, std::string summary, void (Workshop::*work)(Vehicle&, Arguments&))
    {
        m_Realm.AddCommand(
            {std::move(usage), std::move(summary), [this, work](const Player& player, Arguments& arguments) {
                 (this->*work)(m_Garage.AtHand(player), arguments);
             }});
    }

    // The stock dress is used when the vehicle has no entry yet, and otherwise ignored. Vehicle 7
    // starts with the custom plate "QO 007", no tint and no parts.
    Dress& DressOf(const Vehicle& vehicle)
    {
        const Dress stock{.Registration = {.First = fmt::format("QO {:03}", vehicle.Id)}};
        return m_Dresses.try_emplace(vehicle.Id, stock).first->second;
    }

    Dress& CarDressOf(const Vehicle& vehicle)
    {
        // Tested first, so that a refusal leaves no entry behind.
        if (!IsCar(vehicle))
            throw CommandRefused("That is for cars.");
        return DressOf(vehicle);
    }

    void Describe(const Player& viewer, const Vehicle& vehicle)
    {
        const Dress& dress = DressOf(vehicle);
        Payload payload = Payload().I32(vehicle.Id).U16(0);
        for (int window = 0; window < WindowCount; ++window) {
            // A flag says whether four colour bytes follow, so the three windows take 15 bytes
            // when tinted and 3 when not.
            payload.U8(dress.Tint.has_value());
            if (dress.Tint)
                payload.Raw(*dress.Tint);
        }
        // Write returns the payload it was given, so the count of parts lands right after the
        // plate's texts. The count is one byte, which limits a vehicle to 255 parts.
        dress.Registration.Write(payload.U8(1)).U8(static_cast<std::uint8_t>(dress.Parts.size()));
        for (const std::int32_t part : dress.Parts)
            payload.I32(part);

        // The general message goes first, and the paint job and handling follow in messages of
        // their own when there is something to tell.
        m_Realm.Send(viewer, {CustomRpc::InitVehicle, payload});
        if (!dress.PaintJob.empty())
            m_Realm.Send(viewer, PaintJobMessage(vehicle.Id, dress.PaintJob));
        if (dress.Drifts)
            m_Realm.Send(viewer, HandlingMessage(vehicle.Id, DriftCar));
    }

    void Paint(Vehicle& vehicle, Arguments& arguments)
    {
        // Both numbers are read before either colour is stored, so a refused second one changes
        // nothing. Leaving it out keeps the present second colour.
        const auto first = arguments.Number<std::uint8_t>(0, 255);
        const auto second = arguments.IsEmpty() ? vehicle.Model.SecondColor : arguments.Number<std::uint8_t>(0, 255);
        vehicle.Model.FirstColor = first;
        vehicle.Model.SecondColor = second;
        m_Garage.SendToViewers(
            vehicle, {Rpc::ScmEvent, Payload().U16(NoId).U32(ColorEvent).I32(vehicle.Id).I32(first).I32(second)});
    }

    void Wrap(Vehicle& vehicle, Arguments& arguments)
    {
        const auto* name = std::ranges::find(Tuning::PaintJobs, Text::ToLower(arguments.Rest()));
        // No name at all takes the livery off, while an unknown name is refused before the vehicle
        // is looked at.
        if (name == Tuning::PaintJobs.end() && !arguments.IsEmpty())
            throw CommandRefused();
        Dress& dress = CarDressOf(vehicle);
        // The view is of the entry in the list and not of the typed text, which is gone when the
        // command ends.
        dress.PaintJob = arguments.IsEmpty() ? std::string_view() : *name;
        m_Garage.SendToViewers(vehicle, PaintJobMessage(vehicle.Id, dress.PaintJob));
    }

    void Tint(Vehicle& vehicle, Arguments& arguments)
    {
        const auto channel = [&] { return arguments.Number<std::uint8_t>(0, 255); };
        auto& tint = DressOf(vehicle).Tint;
        // The braces fix the order of the calls, so the numbers are read as red, green, blue and
        // opacity.
        tint =
            arguments.IsEmpty() ? std::nullopt : std::optional(std::array{channel(), channel(), channel(), channel()});
        // A change takes one message for each window, numbered 0 to 2. Clearing sends just the
        // vehicle and the window.
        for (int window = 0; window < WindowCount; ++window) {
            Payload payload = Payload().I32(vehicle.Id).I32(window);
            m_Garage.SendToViewers(vehicle, tint ? Post(CustomRpc::SetVehicleWindowColor, payload.Raw(*tint))
                                                 : Post(CustomRpc::ResetVehicleWindowColor, payload));
        }
    }

    void Register(Vehicle& vehicle, Arguments& arguments)
    {
        const auto* type = std::ranges::find(PlateTypes, Text::ToLower(arguments.Word()));
        if (type == PlateTypes.end())
            throw CommandRefused();
        Plate& plate = DressOf(vehicle).Registration;
        // The type's place in the list is its number on the wire. "/plate ru A123 77" gives type 1
        // with the texts "A123" and "77", the first taking one word and the second all that is
        // left. Texts left out become empty, and the stock number does not come back.
        plate = {static_cast<std::int32_t>(type - PlateTypes.begin()),
                 std::string(arguments.IsEmpty() ? "" : arguments.Word()), std::string(arguments.Rest())};
        m_Garage.SendToViewers(vehicle, {CustomRpc::SetVehicleLicensePlate, plate.Write(Payload().I32(vehicle.Id))});
    }

    void Tune(Vehicle& vehicle, Arguments& arguments)
    {
        const std::string name = Text::ToLower(arguments.Rest());
        if (std::ranges::count(Tuning::All, name, &TuningPart::Name) == 0)
            throw CommandRefused();
        std::set<std::int32_t>& fitted = CarDressOf(vehicle).Parts;
        // The loop does not stop at the first match, because one name may stand for several parts,
        // each with its own id and message.
        for (const TuningPart& part : Tuning::All) {
            if (part.Name != name)
                continue;
            // Erasing tells whether the part was on. The last field sent is 1 when it comes off
            // and 0 when it is fitted.
            const bool removes = fitted.erase(part.Id) > 0;
            if (!removes)
                fitted.insert(part.Id);
            m_Garage.SendToViewers(
                vehicle, {CustomRpc::SetVehicleComponent, Payload().I32(vehicle.Id).I32(part.Id).I32(removes)});
        }
    }

    void Loosen(Vehicle& vehicle, Arguments& /*arguments*/)
    {
        // This turns drifting on and has no way back, so a second use sends the same handling
        // again.
        CarDressOf(vehicle).Drifts = true;
        m_Garage.SendToViewers(vehicle, HandlingMessage(vehicle.Id, DriftCar));
    }

    Garage& m_Garage;
    std::map<VehicleId, Dress> m_Dresses;
    // Declared after the map that Describe uses, so it is made later and destroyed earlier, and
    // the callback has a map to work with for as long as the subscription lasts.
    Subscription m_Showing;
};

} // namespace

void AddWorkshop(Realm& realm)
{
    realm.Add<Workshop>();
}

} // namespace Quarro::Sandbox::Server
