/*
 * Builds the sandbox's content from a table of independent generators. Each one fills its own set
 * on its own thread, so they share no set and need no lock. The sets are then merged on the
 * calling thread.
 */
#include "sandbox/content/Generators.h"

#include "sandbox/content/furnishings/Furnishings.h"
#include "sandbox/content/interface/InterfacePictures.h"
#include "sandbox/content/people/People.h"
#include "sandbox/content/sky/Ambience.h"
#include "sandbox/content/sounds/Sounds.h"
#include "sandbox/content/town/Town.h"
#include "sandbox/content/vehicles/Fleet.h"
#include "sandbox/content/vehicles/PartSounds.h"
#include "sandbox/content/vehicles/Tuning.h"
#include "sandbox/content/weapons/Weapons.h"

#include <future>
#include <vector>

namespace Quarro::Sandbox {

namespace {

using Generator = void (*)(ContentSet&);

void AddMainData(ContentSet& content)
{
    content.AddJson("Assets/Data/Main.json", {{"definitions", Json::array({"Sandbox"})}});
    content.AddResourceFile("ModelsQuality.txt", "Low");
}

/// Each runs on a thread of its own, with an empty set to fill.
// clang-format off
constexpr Generator Generators[] = {
    AddMainData,
    AddTown,
    AddPeople,
    AddWeapons,
    AddWeaponClips,
    AddWeaponSounds,
    AddShotEffects,
    AddSea,
    AddAmbience,
    AddClouds,
    AddRoadGraph,
    AddMap,
    AddFurnishings,
    AddFleet,
    AddTuningParts,
    AddPaintJobs,
    AddLicensePlates,
    AddSurfaces,
    AddPartSounds,
    AddDrivingSounds,
    AddPageSounds,
    AddInterfacePictures,
};
// clang-format on

ContentSet Run(Generator generator)
{
    ContentSet content;
    generator(content);
    return content;
}

} // namespace

ContentSet GenerateContent()
{
    std::vector<std::future<ContentSet>> parts;
    // The explicit policy matters: by default the library may put a call off until get(), which
    // would run the generators one after another.
    for (const Generator generator : Generators)
        parts.push_back(std::async(std::launch::async, Run, generator));

    ContentSet content;
    // Merges in the table's order, whichever thread ends first, so timing cannot affect the
    // result. get() waits for its part and rethrows what its generator threw; the remaining
    // futures then wait for their threads as they are destroyed.
    for (std::future<ContentSet>& part : parts)
        content.Absorb(part.get());
    return content;
}

} // namespace Quarro::Sandbox
