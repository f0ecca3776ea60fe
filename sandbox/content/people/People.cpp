/*
 * Adds everything about people to a content set: a skinned model and a definition per resident,
 * bone masks, the walk style table, the animation clips with their ids, and two synthesised
 * footsteps. `AddPeople` runs the steps, which share nothing but the set. They refer to each
 * other's results by string, so a renamed model or clip has to be renamed wherever it is
 * mentioned.
 */
#include "sandbox/content/people/People.h"

#include "sandbox/content/kit/Sound.h"
#include "sandbox/content/people/Baking.h"
#include "sandbox/content/people/BodyMesh.h"
#include "sandbox/content/people/Motions.h"
#include "sandbox/content/people/Townsfolk.h"

#include <cstdint>
#include <utility>

namespace Quarro::Sandbox {

namespace {

using namespace People;

Model PedModel(const Resident& resident)
{
    Model model = SkeletonModel(resident.Name);
    std::vector<NodeId> joints;
    Json bones = Json::array();
    // Walks the joints in enum order, so that place n of the skin's list and of the bone list both
    // belong to joint n.
    for (int index = 0; index < JointCount; ++index) {
        const auto joint = static_cast<Joint>(index);
        joints.push_back(NodeOf(joint));
        bones.push_back({{"type", Describe(joint).Name}, {"transform", NodeOf(joint)}});
    }
    model.Skin(model.AddMeshNode("Body", Model::Root, BuildBody(resident.Look)), std::move(joints));
    model.AddComponent(Model::Root, {{"type", "Animator"}});
    model.AddComponent(Model::Root, {{"type", "PedModelData"}, {"bones", std::move(bones)}});
    return model;
}

void AddPeds(ContentSet& content)
{
    for (const Resident& resident : Townsfolk()) {
        // The resident's name ties the prefab's file to the definition's model and textures, while
        // the id is the key of the definition.
        content.AddModel("Assets/Prefabs/Peds/" + resident.Name + ".prefab", PedModel(resident));
        content.Define("peds", resident.Id,
                       {{"model", resident.Name}, {"textures", resident.Name}, {"walkStyle", resident.WalkStyle}});
    }
    content.AddJson("AvatarMask/UpperBody", {{"bones", Json::array({"LowerSpine"})}});
    content.AddJson("AvatarMask/Hands", {{"bones", Json::array({"LeftHand", "RightHand"})}});
}

void AddWalkStyles(ContentSet& content)
{
    // The manner is appended to the idle and walk clips alone: "_light" gives "ped/walk_light",
    // but the run stays "ped/run".
    const auto style = [](const std::string& manner) {
        return Json{
            {"Idle", "ped/idle" + manner}, {"Walk", "ped/walk" + manner}, {"Run", "ped/run"}, {"Sprint", "ped/sprint"}};
    };
    Json heavy = style("_heavy");
    heavy.erase("Sprint");
    content.AddJson("Assets/Data/WalkStyles.json", {{"civi", style("")}, {"woman", style("_light")}, {"heavy", heavy}});
}

void AddClips(ContentSet& content)
{
    for (const MotionList& motions :
         {GroundMotions(), AirMotions(), SwimMotions(), HurtMotions(), GestureMotions(), CarMotions(), RiderMotions()})
        AddMotions(content, motions);

    Json ids = Json::object();
    // Ids follow the order of the gesture list, starting at 1. Inserting a gesture anywhere but at
    // the end shifts the ids of those after it.
    for (int id = 1; const NamedMotion& gesture : GestureMotions())
        ids[gesture.Name] = id++;
    content.AddJson("Assets/Data/Animation IDs.json", ids);
}

/// The thud of a heel, and the sole brushing the ground just after.
Sound Footstep(float pitch, std::uint64_t seed)
{
    constexpr float Seconds = 0.16f;
    // `pitch` scales the frequencies but not the lengths: at 1.12 the sweep runs from 145.6 to
    // 67.2.
    Sound step = Sound::Sweep(Seconds, 130.0f * pitch, 60.0f * pitch).Decay(0.018f);
    step.Mix(Sound::Noise(Seconds, seed).LowPass(1100.0f * pitch).Decay(0.014f).Normalize(), 0.8f);
    // The next seed gives the brush a noise of its own instead of repeating the thud's.
    step.Mix(Sound::Noise(Seconds, seed + 1).BandPass(2400.0f * pitch, 1.2f).Decay(0.022f).Normalize(), 0.22f, 0.035f);
    return step.Fade(0.002f, 0.03f).Normalize(0.55f);
}

} // namespace

void AddPeople(ContentSet& content)
{
    AddPeds(content);
    AddWalkStyles(content);
    AddClips(content);
    // Each call uses its seed and the one after, here 11 and 12, then 23 and 24, so the two feet
    // share no noise.
    content.AddSound("Assets/Sounds/Ped/Left Footsteps.wav", Footstep(1.0f, 11));
    content.AddSound("Assets/Sounds/Ped/Right Footsteps.wav", Footstep(1.12f, 23));
}

} // namespace Quarro::Sandbox
