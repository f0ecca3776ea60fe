/*
 * Turns the moves of melee weapons, guns and the common group into baked clips, and writes the
 * index by which the game finds them. AddGroup names a group's clips, records their paths and hit
 * times, and hands the motions over for baking in one go.
 */
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/people/Baking.h"
#include "sandbox/content/weapons/Weapons.h"
#include "sandbox/content/weapons/Wielding.h"

#include <fmt/format.h>

namespace Quarro::Sandbox {

namespace {

using namespace Weapons;

/// Bakes the group's clips, and returns the list of them that the game reads.
Json AddGroup(ContentSet& content, const MoveGroup& group)
{
    People::MotionList motions;
    Json animations = Json::object();
    for (const Move& move : group.Moves) {
        Json& variants = animations[move.Name];
        // The number of variants so far makes the name unique, so it must be read before the entry
        // is added: the first left roll becomes weapons/Common/CrouchRollLeft0.
        const std::string name = fmt::format("weapons/{}/{}{}", group.Name, move.Name, variants.size());
        Json entry = {{"path", "Common/" + name}};
        if (move.Hits) {
            entry["startHitTime"] = move.Hits->Start;
            entry["endHitTime"] = move.Hits->End;
        }
        variants.push_back(std::move(entry));
        motions.push_back({name, move.Clip});
    }
    People::AddMotions(content, motions);
    return {{"animations", std::move(animations)}};
}

} // namespace

void AddWeaponClips(ContentSet& content)
{
    Json groups = Json::object();
    // The common group must be stored before its "Hit" list is added below, as this assignment
    // replaces the whole group.
    for (const std::vector<MoveGroup>& family : {MeleeMoves(), GunMoves(), {CommonMoves()}}) {
        for (const MoveGroup& group : family)
            groups[group.Name] = AddGroup(content, group);
    }
    // How the victim takes each blow of a combination.
    groups["Common"]["animations"]["Hit"] = {"Common/ped/hit_front", "Common/ped/hit_r", "Common/ped/hit_front"};
    content.AddJson("Assets/Data/ItemAnimationGroups.json", groups);
}

} // namespace Quarro::Sandbox
