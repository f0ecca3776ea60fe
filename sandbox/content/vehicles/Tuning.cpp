/*
 * Models the saloon's tuning parts and adds each as a prefab with a "mods" definition. A builder
 * returns a mesh whose origin is the mount, and Add publishes it under the id and model name of
 * its entry in Tuning. Those entries are the link between the two, so the mesh must suit the part
 * it is passed with.
 */
#include "sandbox/content/vehicles/Tuning.h"

#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/vehicles/Fittings.h"

#include <fmt/format.h>

namespace Quarro::Sandbox {

namespace {

using namespace Palette;

// Each part is built round its mount, to the saloon's measures.

MeshBuilder Spoiler()
{
    MeshBuilder mesh;
    // The blade is 1.5 wide and ends at x = 0.75, exactly where the inner faces of the end plates,
    // centred on 0.76 and 0.02 thick, begin.
    Fittings::AddProfile(SecondColor(mesh), {{0.1f, 0.2f}, {-0.05f, 0.25f}, {-0.24f, 0.29f}, {-0.22f, 0.24f}}, 1.5f);
    return mesh.BothSides([&] {
        Trim(mesh, Black).Beam({0.48f, -0.04f, 0.02f}, {0.48f, 0.22f, -0.08f}, {0.03f, 0.1f});
        Fittings::AddProfile(mesh, {{0.13f, 0.17f}, {-0.08f, 0.33f}, {-0.28f, 0.35f}, {-0.25f, 0.19f}}, 0.02f, 0.76f);
    });
}

MeshBuilder Scoop()
{
    MeshBuilder mesh;
    FirstColor(mesh).Taper({0, -0.05f, 0}, {0.62f, 0.6f}, {0.48f, 0.22f}, 0.13f, {0, 0.19f});
    // The scoop's front stands upright at z = 0.3, and the black mouth reaches 0.01 beyond it, so
    // it isn't buried in the body.
    return Trim(mesh, Black).Box({0, 0.035f, 0.3f}, {0.42f, 0.06f, 0.02f});
}

MeshBuilder Surfboard()
{
    MeshBuilder mesh;
    for (const float z : {-0.35f, 0.35f}) {
        Trim(mesh, Black).Box({0, 0.09f, z}, {1.1f, 0.03f, 0.05f});
        mesh.BothSides([&] { mesh.Box({0.52f, 0.03f, z}, {0.04f, 0.12f, 0.06f}); });
    }
    mesh.Paint(Yellow).Sphere({0.1f, 0.14f, 0}, {0.28f, 0.04f, 1.1f}, 12, 4);
    // The fin's x of 0.1 is that of the board's centre; the two have to move together.
    Fittings::AddProfile(mesh.Paint(Teal), {{-0.65f, 0.15f}, {-0.92f, 0.33f}, {-0.88f, 0.15f}}, 0.02f, 0.1f);
    return mesh;
}

MeshBuilder Skirt()
{
    MeshBuilder mesh;
    return SecondColor(mesh).Taper({0, -0.08f, 0}, {0.14f, 1.86f}, {0.05f, 1.9f}, 0.13f);
}

MeshBuilder Exhaust()
{
    MeshBuilder mesh;
    for (const float x : {-0.06f, 0.06f}) {
        mesh.Paint(Silver).Cylinder({x, 0, -0.08f}, {x, 0, 0.4f}, 0.055f);
        // The black core is thinner and sticks out 0.005 behind the silver pipe, so its end shows
        // as the opening.
        mesh.Paint(Black).Cylinder({x, 0, -0.085f}, {x, 0, 0}, 0.04f);
    }
    return mesh;
}

/// `facing` is 1 for the nose and -1 for the tail.
MeshBuilder Bumper(float facing)
{
    MeshBuilder mesh;
    SecondColor(mesh).BevelBox({0, -0.03f, 0}, {1.76f, 0.27f, 0.36f}, 0.05f);
    Trim(mesh, Black).Box({0, -0.17f, 0.06f * facing}, {1.8f, 0.025f, 0.38f});
    // The body's face is at 0.18 and these insets reach 0.19, on the side that `facing` selects.
    return mesh.BothSides([&] { mesh.Box({0.56f, -0.05f, 0.175f * facing}, {0.34f, 0.1f, 0.03f}); });
}

void Add(ContentSet& content, const TuningPart& part, MeshBuilder mesh)
{
    // The prefab's file name and the definition's "model" both come from part.Model and must stay
    // equal.
    content.AddModel(fmt::format("Assets/Prefabs/Tuning/Cars/{}.prefab", part.Model),
                     Model(std::string(part.Model), std::move(mesh)));
    content.Define(
        "mods", part.Id,
        {{"model", part.Model}, {"category", "Tuning"}, {"catalog", "Cars"}, {"drawDistance", 100}, {"flags", 0}});
}

} // namespace

void AddTuningParts(ContentSet& content)
{
    Add(content, Tuning::Spoiler, Spoiler());
    Add(content, Tuning::Scoop, Scoop());
    Add(content, Tuning::Rack, Surfboard());
    // One mesh serves both sides, as it is symmetrical about its mount.
    Add(content, Tuning::LeftSkirt, Skirt());
    Add(content, Tuning::RightSkirt, Skirt());
    Add(content, Tuning::Exhaust, Exhaust());
    Add(content, Tuning::Wheels, Fittings::Wheel(0.33f, 0.23f, Yellow));
    Add(content, Tuning::FrontBumper, Bumper(1));
    Add(content, Tuning::RearBumper, Bumper(-1));
}

} // namespace Quarro::Sandbox
