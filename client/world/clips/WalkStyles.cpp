/*
 * Fills the registry of walk styles from one JSON file, in which each member is a style that maps
 * animations to clip names. Load awaits the file and hands its members to ParseStyle, which adds
 * them to the map that GetStyle searches. Load therefore has to finish before a style is looked
 * up.
 */
#include "client/world/clips/WalkStyles.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Quarro {

namespace {

/// A `MovingAnimation` by its name or number; anything else counts as `Idle`.
int ReadAnimationIndex(std::string_view text)
{
    constexpr std::array<std::string_view, 4> Names = {"Idle", "Walk", "Run", "Sprint"};
    if (const auto name = std::ranges::find(Names, text); name != Names.end())
        return static_cast<int>(name - Names.begin());

    // Only text that from_chars consumes to its end counts as a number: "2" gives 2, which is Run,
    // but "2x" gives Idle.
    int number = 0;
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : static_cast<int>(MovingAnimation::Idle);
}

} // namespace

Task<void> WalkStyles::Load()
{
    const auto file = co_await Assets::Require<JsonAsset>("Assets/Data/WalkStyles.json");
    for (const auto& [name, style] : file->Root().Members())
        ParseStyle(name, style);
}

void WalkStyles::ParseStyle(const std::string& name, const Fields& style)
{
    WalkStyle parsed;
    for (const auto& [animation, clip] : style.Members())
        parsed.RegistrationAnimation(ReadAnimationIndex(animation), clip.As<std::string>());
    // The style joins the map only when complete, so a throw while it is parsed registers nothing.
    if (!m_Styles.emplace(name, std::move(parsed)).second)
        throw AssetError(fmt::format("The walk style \"{}\" is given twice", name));
}

WalkStyle& WalkStyles::GetStyle(std::string_view name)
{
    const auto style = m_Styles.find(name);
    if (style == m_Styles.end())
        throw AssetError(fmt::format("There is no walk style \"{}\"", name));
    return style->second;
}

} // namespace Quarro
