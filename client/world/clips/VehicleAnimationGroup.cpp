/*
 * Maps a vehicle group's name to a table of animations and clip names, then loads those clips into
 * the group. Load takes the table from ClipNamesOf, requests its clips up front, and then passes
 * the entries one at a time to AddAnimation, which fills m_Clips. GetAnimation only searches that
 * map, so it gives null for a clip that has not been added yet. The tables hold names relative to
 * the common clip folder, and CommonClips::AddressOf completes them.
 */
#include "client/world/clips/VehicleAnimationGroup.h"

#include "client/world/clips/CommonClips.h"
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Quarro {

namespace {

using ClipNames = std::map<Animation, std::string>;

/// The clips of a two-wheeler or quad, in the folder of its group's name. Some sides are crossed on purpose.
struct RidingClips {
    std::string_view Group;
    std::string_view GetInLeft;
    std::string_view GetInRight;
    std::string_view GetOutLeft;
    std::string_view GetOutRight;
    std::string_view SitDriver;
    std::string_view SitPassenger;
    std::string_view DriveRight;
    std::string_view DriveLeft;
};

// Rows are filled by position and every column is a string, so two swapped names still compile.
// DriveRight comes before DriveLeft. For "bikes", GetInLeft plays "BIKEs_jumponR", while for
// "quad" it plays "QUAD_geton_LHS".
constexpr std::array<RidingClips, 6> RidingGroups = {{
    {"bikes", "BIKEs_jumponR", "BIKEs_jumponL", "BIKEs_getoffRHS", "BIKEs_getoffLHS", "BIKEs_ride", "BIKEs_passanger",
     "BIKEs_right", "BIKEs_left"},
    {"bikeh", "bikeh_jumponL", "bikeh_jumponR", "bikeh_getoffRHS", "bikeh_getoffLHS", "bikeh_ride", "bikeh_passenger",
     "bikeh_right", "bikeh_left"},
    {"bikev", "bikev_jumponr", "bikev_jumponl", "bikev_getoffRHS", "bikev_getoffLHS", "bikev_ride", "bikev_passenger",
     "bikev_right", "bikev_left"},
    {"bmx", "BMX_jumponL", "BMX_jumponR", "BMX_getoffRHS", "BMX_getoffLHS", "BMX_pedal", "", "BMX_Right", "BMX_Left"},
    {"mtb", "mtb_jumponL", "mtb_jumponR", "mtb_getoffLHS", "mtb_getoffRHS", "mtb_pedal", "", "mtb_right", "mtb_Left"},
    {"quad", "QUAD_geton_LHS", "QUAD_geton_RHS", "QUAD_getoff_LHS", "QUAD_getoff_RHS", "QUAD_ride", "QUAD_passenger",
     "QUAD_Right", "QUAD_Left"},
}};

ClipNames CarClipNames()
{
    using enum Animation;
    return {
        {AlignLeft, "ped/CAR_align_LHS"},
        {AlignRight, "ped/CAR_align_RHS"},
        {OpenLeft, "ped/CAR_open_LHS"},
        {OpenRight, "ped/CAR_open_RHS"},
        {GetInLeft, "ped/CAR_getin_LHS"},
        {GetInRight, "ped/CAR_getin_RHS"},
        {SitCloseLeft, "ped/CAR_closedoor_LHS"},
        {SitCloseRight, "ped/CAR_closedoor_RHS"},
        {GetOutLeft, "ped/CAR_getout_LHS"},
        {GetOutRight, "ped/CAR_getout_RHS"},
        {CloseLeft, "ped/CAR_close_LHS"},
        {CloseRight, "ped/CAR_close_RHS"},
        {SitDriver, "ped/CAR_sit"},
        {SitPassenger, "ped/CAR_sitp"},
        {DriveRight, "ped/Drive_R"},
        {DriveLeft, "ped/Drive_L"},
        {DoorLockedLeft, "ped/CAR_doorlocked_LHS"},
        {DoorLockedRight, "ped/CAR_doorlocked_RHS"},
    };
}

ClipNames RidingClipNames(const RidingClips& clips)
{
    ClipNames names;
    const auto add = [&](Animation animation, std::string_view clip) {
        // An empty name adds no entry, so Load does not ask for a file without a name and
        // GetAnimation gives null. For "bmx", GetInLeft becomes "bmx/BMX_jumponL".
        if (!clip.empty())
            names[animation] = fmt::format("{}/{}", clips.Group, clip);
    };
    add(Animation::GetInLeft, clips.GetInLeft);
    add(Animation::GetInRight, clips.GetInRight);
    add(Animation::GetOutLeft, clips.GetOutLeft);
    add(Animation::GetOutRight, clips.GetOutRight);
    add(Animation::SitDriver, clips.SitDriver);
    add(Animation::SitPassenger, clips.SitPassenger);
    add(Animation::DriveRight, clips.DriveRight);
    add(Animation::DriveLeft, clips.DriveLeft);
    return names;
}

ClipNames ClipNamesOf(std::string_view group)
{
    if (group == "null")
        return CarClipNames();
    // Compares the whole name, case included. An unknown group yields an empty map, and Load then
    // completes without a clip.
    const auto riding = std::ranges::find(RidingGroups, group, &RidingClips::Group);
    return riding == RidingGroups.end() ? ClipNames() : RidingClipNames(*riding);
}

} // namespace

Task<void> VehicleAnimationGroup::Load(std::string name)
{
    m_Name = std::move(name);
    const ClipNames clips = ClipNamesOf(m_Name);

    // Asking for all of them first saves a frame for each.
    std::vector<AssetHandle<AnimationClip>> loading;
    for (const auto& [animation, clip] : clips)
        loading.push_back(Assets::Load<AnimationClip>(CommonClips::AddressOf(clip)));
    // Awaits in the order of the enum, by which the map is sorted. When one clip throws, those
    // before it stay in the group. `loading` holds its handles until this loop is done.
    for (const auto& [animation, clip] : clips)
        co_await AddAnimation(animation, clip);
}

Task<void> VehicleAnimationGroup::AddAnimation(Animation animation, std::string name)
{
    ClipRef clip = co_await Assets::Require<AnimationClip>(CommonClips::AddressOf(name));
    // On a duplicate, emplace keeps the clip that is there. Loading the same name again after a
    // full load ends here too, at the first clip, as Load does not empty m_Clips.
    if (!m_Clips.emplace(animation, std::move(clip)).second)
        throw AssetError(fmt::format("The vehicle animation \"{}\" is given twice", name));
}

ClipRef VehicleAnimationGroup::GetAnimation(Animation animation) const
{
    const auto clip = m_Clips.find(animation);
    return clip == m_Clips.end() ? nullptr : clip->second;
}

} // namespace Quarro
