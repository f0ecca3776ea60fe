/*
 * Turns one table of designs into what the client loads for each vehicle: a template, a definition
 * and a handling row. AddFleet walks the table once, and the vehicle's name ties the results
 * together, since the definition refers to both its model and its handling by it. Afterwards it
 * adds what belongs to the fleet as a whole: the collected handling tables, an editable copy of
 * the definitions, engine sounds, the road's grip and drag, and the texture of lit lamps.
 */
#include "sandbox/content/vehicles/Fleet.h"

#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/sounds/Sounds.h"
#include "sandbox/content/vehicles/AircraftSounds.h"
#include "sandbox/content/vehicles/BoatSound.h"
#include "sandbox/content/vehicles/Handling.h"
#include "sandbox/content/vehicles/Models.h"
#include "sandbox/content/vehicles/VehicleModel.h"

#include <fmt/format.h>

namespace Quarro::Sandbox {

namespace {

// One row of the table. Build is a pointer to the template's function, so making the table builds
// no meshes; AddFleet calls it. The string views point at literals and constants, which outlive
// every row.
struct Design {
    FleetVehicle Vehicle;
    Model (*Build)();
    std::string_view Type;
    std::string_view AnimationGroup;
    Handling Figures;
    /// Further members of its definition.
    Json Extras = Json::object();
};

// The rows cover the same twelve vehicles as Fleet::All, so a new one belongs in both places.
// Figures that a row leaves out keep the defaults of Handling: the saloon names no mass and weighs
// 1400 kg. Those it does give must follow the order in which Handling declares them, or the
// designated initializers won't compile.
std::vector<Design> Designs()
{
    namespace Models = VehicleModels;
    // SpringForce, Bump and Droop have to be changed together, as the spring's rest position
    // depends on all three. For the trailer 0.218 × (0.2 + 0.05) ÷ 1.1 gives 0.0495, close to its
    // Droop of 0.05; for the sports car 0.218 × 0.2 ÷ 0.72 gives 0.0606 against 0.06.
    return {
        {Fleet::Saloon,
         Models::Saloon,
         "car",
         "null",
         {.Traction = 0.6f, .TopSpeed = 170, .Acceleration = 60, .BrakeBias = 0.52f}},
        {Fleet::Sports,
         Models::Sports,
         "car",
         "null",
         {.Mass = 1250,
          .Traction = 0.72f,
          .TractionBias = 0.46f,
          .Gears = 6,
          .TopSpeed = 230,
          .Acceleration = 120,
          .Drive = 'R',
          .Braking = 4.2f,
          .BrakeBias = 0.5f,
          .SteeringLock = 32,
          .SpringForce = 0.72f,
          .Bump = 0.14f,
          .Droop = 0.06f}},
        {Fleet::Truck,
         Models::Truck,
         "car",
         "null",
         {.Mass = 4500,
          .Traction = 0.55f,
          .TopSpeed = 120,
          .Acceleration = 50,
          .Drive = 'R',
          .Braking = 3.6f,
          .SteeringLock = 38,
          .SpringForce = 0.9f,
          .Bump = 0.24f,
          .Droop = 0.08f},
         {{"features", Json::array({"TruckSaddle"})}}},
        {Fleet::Trailer,
         Models::Trailer,
         "trailer",
         "null",
         {.Mass = 2200,
          .Traction = 0.65f,
          .TopSpeed = 120,
          .Drive = 'R',
          .Braking = 3,
          .SteeringLock = 1,
          .SpringForce = 1.1f,
          .Bump = 0.2f,
          .Droop = 0.05f}},
        {Fleet::Motorbike,
         Models::Motorbike,
         "bike",
         "bikes",
         {.Mass = 400,
          .TopSpeed = 190,
          .Acceleration = 100,
          .Drive = 'R',
          .Braking = 5,
          .SteeringLock = 30,
          .Bump = 0.15f,
          .Droop = 0.07f}},
        {Fleet::Bicycle,
         Models::Bicycle,
         "bmx",
         "mtb",
         {.Mass = 120,
          .Gears = 3,
          .TopSpeed = 50,
          .Acceleration = 20,
          .Drive = 'R',
          .Braking = 3.2f,
          .SteeringLock = 32,
          .SpringForce = 0.6f,
          .SpringDamping = 0.07f}},
        {Fleet::Quad,
         Models::Quad,
         "quad",
         "quad",
         {.Mass = 420,
          .Traction = 0.55f,
          .Gears = 4,
          .TopSpeed = 110,
          .Acceleration = 140,
          .Drive = '4',
          .Braking = 3,
          .BrakeBias = 0.52f,
          .Bump = 0.16f,
          .Droop = 0.075f}},
        {Fleet::Reefer, Models::Reefer, "boat", "null", {.Mass = 3500, .CenterOfMass = {0, 0.2f, 1}}},
        {Fleet::Dinghy, Models::Dinghy, "boat", "null", {.Mass = 2250, .CenterOfMass = {0, 0.9f, 0.9f}}},
        {Fleet::Jetmax, Models::Jetmax, "boat", "null", {.Mass = 2500, .CenterOfMass = {0, 0.5f, -0.66f}}},
        {Fleet::Helicopter,
         Models::Helicopter,
         "heli",
         "null",
         {.Mass = 1500, .CenterOfMass = {0, -0.2f, 0}, .TopSpeed = 200}},
        {Fleet::Aeroplane,
         Models::Aeroplane,
         "plane",
         "null",
         {.Mass = 700, .CenterOfMass = {0, 0, 1.62f}, .TopSpeed = 200}},
    };
}

Json Definition(const Design& design)
{
    // The animation group "null" is passed on as that text, not as a JSON null.
    Json definition{{"type", design.Type},
                    {"model", design.Vehicle.Name},
                    {"handling", design.Vehicle.Name},
                    {"animGroup", design.AnimationGroup},
                    {"class", "normal"},
                    {"wheelScale", {{"front", 1}, {"rear", 1}}}};
    // A vehicle without engine sounds gets no such member at all, rather than one that is null.
    if (const Json engine = EngineSoundsOf(design.Vehicle.Name); !engine.is_null())
        definition["engineSounds"] = engine;
    // Comes last, so an extra replaces a member of the same name as a whole. Extras must be an
    // object, even if empty, because update refuses a null.
    definition.update(design.Extras);
    return definition;
}

} // namespace

void AddFleet(ContentSet& content)
{
    Json handlings;
    // All five tables are written, though only "vehicleData" receives rows, boats and aircraft
    // included. Without this the other four would be missing from the file instead of being empty
    // arrays.
    for (const char* table : {"vehicleData", "boatData", "bikeData", "flyingData", "animData"})
        handlings[table] = Json::array();

    Json editable;
    for (const Design& design : Designs()) {
        // The id is turned into text because a JSON object has string keys: the saloon lands under
        // "9001".
        editable["cars"][std::to_string(design.Vehicle.Id)] = Definition(design);
        content.AddModel(fmt::format("Assets/Prefabs/Vehicles/Models/{}.prefab", design.Vehicle.Name), design.Build());
        content.Define("cars", design.Vehicle.Id, Definition(design));
        handlings["vehicleData"].push_back(design.Figures.ToRow(design.Vehicle.Name));
    }
    content.AddResourceFile("Editable/Vehicles.json", DumpJson(editable, 2));
    content.AddSound("Assets/Sounds/Vehicle/15/Engine.wav", BoatEngineSound());
    AddAircraftSounds(content);
    content.AddJson("Assets/Data/Handlings.json", handlings);
    // The drag grows with the grip and the square of the speed: any more would keep the fast cars from their top speed.
    content.AddJson("Assets/Configs/Surfaces/Road.asset", {{"grip", 1}, {"drag", 0.002}, {"surfaceType", "Hard"}});
    content.Add("Assets/Textures/Vehicles/Low Quality/vehicle/vehiclelightson128.tga", LitLampsPng());
}

} // namespace Quarro::Sandbox
