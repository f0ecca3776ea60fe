/*
 * Adds the crate under its fixed id, then lets the district builders fill one shared Site and
 * stores the copies they placed.
 */
#include "sandbox/content/town/Town.h"

#include "sandbox/content/furnishings/Furnishings.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/town/Districts.h"
#include "sandbox/content/town/Props.h"
#include "sandbox/content/town/Site.h"

namespace Quarro::Sandbox {

void AddTown(ContentSet& content)
{
    const MapPiece crate = Crate();
    content.AddObject({.Id = Furnishings::Crate}, crate.ToModel(), crate.ToCollision());

    Site site(content);
    BuildGrid(site);
    BuildHarbour(site);
    BuildAirfield(site);
    BuildCountryside(site);
    // Must come after all the builders, or their copies would be missing.
    AddPlacementFile(content, "Town", {{"inst", site.Instances()}});
}

} // namespace Quarro::Sandbox
