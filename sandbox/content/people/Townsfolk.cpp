/*
 * Builds a fixed roster of eight residents, each row joining an id, a name and a walk style with
 * an appearance. Rows name just the appearance fields they set, and the others keep the defaults
 * of Appearance. The list is made afresh on every call, so a caller may change its own copy
 * freely.
 */
#include "sandbox/content/people/Townsfolk.h"

#include "sandbox/content/kit/Palette.h"

namespace Quarro::Sandbox::People {

namespace {

// Skin, hair and some cloth colours are named here; a colour written inline in the roster occurs
// there once.
constexpr Color FairSkin = Rgb(0xF0C5A4);
constexpr Color TanSkin = Rgb(0xD6A075);
constexpr Color BrownSkin = Rgb(0xA06C48);
constexpr Color DarkSkin = Rgb(0x704830);

constexpr Color BlackHair = Rgb(0x27211F);
constexpr Color BrownHair = Rgb(0x553622);
constexpr Color RedHair = Rgb(0xA84C28);
constexpr Color BlondHair = Rgb(0xDCB665);
constexpr Color GreyHair = Rgb(0xC4C2BC);

constexpr Color Denim = Rgb(0x3F5F8A);
constexpr Color Navy = Rgb(0x283A5A);
constexpr Color Khaki = Rgb(0xB9A478);
constexpr Color Leather = Rgb(0x5E3D28);

} // namespace

// Ids run from 1 to 8 without repeats. The walk style is written by hand beside the build: "woman"
// goes with Figure::Woman and "heavy" with Figure::Stout, so change the two together. Designated
// initialisers must follow the order in which Appearance declares its members, or the row does not
// compile.
std::vector<Resident> Townsfolk()
{
    using namespace Palette;
    // clang-format off
    return {
        {1, "newcomer", "civi",
         {.Skin = TanSkin, .Hair = BrownHair, .Top = Rgb(0xD4552F), .HasLongSleeves = true, .Shirt = White,
          .Bottom = Denim, .Shoes = White}},
        {2, "student", "woman",
         {.Build = Figure::Woman, .Skin = FairSkin, .Hair = RedHair, .Cut = Haircut::Ponytail, .Top = Rgb(0x2F9C8F),
          .Bottom = Navy, .Shoes = White}},
        {3, "skipper", "heavy",
         {.Build = Figure::Stout, .Skin = FairSkin, .Hair = GreyHair, .HasBeard = true, .Cap = Navy,
          .Top = Rgb(0xE9B730), .HasLongSleeves = true, .Bottom = Slate, .Shoes = Black}},
        {4, "jogger", "civi",
         {.Skin = DarkSkin, .Hair = BlackHair, .Top = Rgb(0x7CBF4A), .Bottom = Charcoal, .Legs = Legwear::Shorts,
          .Shoes = Rgb(0xE8683C)}},
        {5, "florist", "woman",
         {.Build = Figure::Woman, .Skin = BrownSkin, .Hair = BlackHair, .Cut = Haircut::Bob, .Top = White,
          .Bottom = Rgb(0xC7405A), .Legs = Legwear::Skirt, .Shoes = Leather}},
        {6, "clerk", "civi",
         {.Skin = BrownSkin, .Hair = BlackHair, .Cut = Haircut::Bald, .HasBeard = true, .Top = Slate,
          .HasLongSleeves = true, .Shirt = Rgb(0xCFE2F2), .Bottom = Slate, .Shoes = Leather}},
        {7, "tourist", "woman",
         {.Build = Figure::Woman, .Skin = FairSkin, .Hair = BlondHair, .Cut = Haircut::Bob, .Top = Rgb(0x8A62B8),
          .HasLongSleeves = true, .Shirt = Rgb(0xF5D76E), .Bottom = Khaki, .Legs = Legwear::Shorts, .Shoes = White}},
        {8, "mechanic", "civi",
         {.Skin = FairSkin, .Hair = BlondHair, .Cap = Rgb(0xC23B32), .Top = Rgb(0x3C78B4), .Bottom = Khaki,
          .Shoes = Leather}},
    };
    // clang-format on
}

} // namespace Quarro::Sandbox::People
