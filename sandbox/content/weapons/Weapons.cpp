#include "sandbox/content/weapons/Weapons.h"

#include "sandbox/content/kit/Components.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/people/Skeleton.h"
#include "sandbox/content/weapons/Arsenal.h"

namespace Quarro::Sandbox {

namespace {

using namespace Weapons;

constexpr int FirstModelId = 8000;
constexpr int DrawDistance = 50;
/// The middle of the closed right hand from its wrist, in a weapon's axes.
constexpr Vec3 Palm(-0.022f, 0.0f, 0.08f);

/// From a weapon's axes to its template's, which the game lays on those of the right hand's bone.
Quat TurnIntoHand(const Design& design)
{
    // The game turns this one rifle in the hand, so its model is turned back by as much.
    const Quat correction = Math::AngleAxis(design.Id == "AK-47" ? -5.0f : 0.0f, Axis::Up);
    const Quat alongHangingHand = Math::AngleAxis(90.0f, Axis::Right);
    return correction * glm::inverse(People::Describe(On(People::Right, People::Hand)).Frame) * alongHangingHand;
}

Model Template(const Design& design)
{
    constexpr float HitBoxWidth = 0.14f;
    const Shape shape = design.Draw();
    const Quat turn = TurnIntoHand(design);

    Model model(design.Id);
    model.Node(model.AddMeshNode("Body", Model::Root, shape.Mesh, turn * Palm)).Rotation = turn;
    if (shape.Muzzle)
        model.AddNode("Shot", Model::Root, turn * (Palm + *shape.Muzzle), turn);
    if (shape.Reach > 0.0f) {
        Json box = Components::BoxCollider({0.0f, shape.Reach / 2.0f, 0.0f},
                                           {HitBoxWidth, shape.Reach + HitBoxWidth / 2.0f, HitBoxWidth});
        box["isTrigger"] = true;
        model.AddComponent(model.AddNode("HitBox", Model::Root, turn * Palm, turn), std::move(box));
    }
    return model;
}

Json Item(const Design& design)
{
    Json item = {{"type", design.Use},
                 {"slot", design.Slot},
                 {"useAmmo", design.UsesAmmunition()},
                 {"soundGroup", design.SoundGroup},
                 {"animGroups", design.AnimationGroups},
                 {"shotDelay", design.ShotDelay}};
    item["animGroups"].push_back("Common");
    if (design.Draw)
        item["model"] = FirstModelId + design.Number;
    return item;
}

} // namespace

void AddWeapons(ContentSet& content)
{
    Json items = Json::object();
    for (const Design& design : Arsenal()) {
        items[design.Id] = Item(design);
        if (!design.Draw)
            continue;
        content.AddModel("Assets/Prefabs/Weapons/" + design.Id + ".prefab", Template(design));
        content.Define("weapons", FirstModelId + design.Number,
                       {{"name", design.Id},
                        {"textures", design.Id},
                        {"drawDistance", DrawDistance},
                        {"ammoInClip", design.ClipSize}});
    }
    content.AddJson("Assets/Data/Items.json", {{"Weapons", items}});
}

} // namespace Quarro::Sandbox
