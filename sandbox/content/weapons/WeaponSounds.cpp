/*
 * Synthesises the sounds of weapons from noise and sweeps, and writes the groups that tell the
 * game which sound belongs to which action. Small parts are layered into larger ones: clicks and
 * slides make up the rack and the reload, and a Report sets the tone of a gun's shot. Add stores a
 * finished sound and returns its path, which AddWeaponSounds puts into the groups.
 */
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Sound.h"
#include "sandbox/content/weapons/Weapons.h"
#include "sandbox/content/weapons/Wielding.h"

#include <cmath>

namespace Quarro::Sandbox {

namespace {

using namespace Weapons;

/// The voice of a gun: a crack of noise over a falling thump.
struct Report {
    // Both the key of the sound group and the folder of its shot, so it must match the sound group
    // named by a weapon's design.
    const char* Group;
    // Where the thump starts; it falls to a quarter of this.
    float ThumpHertz;
    /// The crack has nothing above this.
    float CrackHertz;
    // Sets the pace of all three layers of the shot, whose length is seven times this: 0.245
    // seconds for the pistol.
    float RingSeconds;
    // The level to which the finished shot is normalised, and so its loudness beside the other
    // guns.
    float Peak;
    /// Whether the houses answer it.
    bool Echoes = true;
    // Whether the working of the action is mixed into the shot itself.
    bool IsRacked = false;
};

constexpr Report Reports[] = {
    {"Pistol", 210, 5200, 0.035f, 0.75f},           {"Silenced", 320, 1700, 0.016f, 0.35f, false},
    {"HeavyPistol", 140, 4200, 0.06f, 0.9f},        {"Shotgun", 100, 3000, 0.085f, 0.95f, true, true},
    {"CombatShotgun", 115, 3400, 0.065f, 0.9f},     {"Submachine", 240, 5600, 0.024f, 0.6f, false},
    {"Assault", 150, 4400, 0.038f, 0.75f, false},   {"Carbine", 185, 6400, 0.03f, 0.7f, false},
    {"Rifle", 125, 7000, 0.07f, 0.95f, true, true},
};

/// Steel meeting steel.
Sound Click(float frequency)
{
    return Sound::Noise(0.09f, 7).BandPass(frequency, 5.0f).Decay(0.011f).Normalize();
}

/// Steel sliding on steel, up to its stop.
Sound Slide(float frequency)
{
    constexpr float Seconds = 0.07f;
    Sound slide = Sound::Noise(Seconds, 8).BandPass(frequency * 1.6f, 2.0f).Fade(0.03f, 0.01f).Normalize(0.25f);
    // The click starts at the moment the slide ends.
    return slide.Mix(Click(frequency), 1.0f, Seconds);
}

Sound Rack()
{
    return Slide(1500.0f).Mix(Slide(2100.0f), 1.0f, 0.12f);
}

Sound Shot(const Report& report)
{
    const float seconds = 7.0f * report.RingSeconds;
    // The crack dies away first. Under it lie a duller noise, cut at a sixth of the crack's limit,
    // which lasts about twice as long, and the falling thump.
    Sound shot = Sound::Noise(seconds, 21).LowPass(report.CrackHertz).Decay(report.RingSeconds * 0.6f).Normalize();
    shot.Mix(Sound::Noise(seconds, 22).LowPass(report.CrackHertz / 6.0f).Decay(report.RingSeconds * 1.3f).Normalize());
    shot.Mix(Sound::Sweep(seconds, report.ThumpHertz, report.ThumpHertz / 4.0f).Decay(report.RingSeconds));
    shot.Saturate(1.6f).Fade(0.0f, 0.02f);
    // The rack starts 0.07 seconds early because its first click comes at the end of a slide of
    // that length; the click then falls on RackSeconds.
    return report.IsRacked ? shot.Mix(Rack(), 0.3f, RackSeconds - 0.07f) : shot;
}

Sound Rumble()
{
    return Sound::Noise(1.1f, 23).LowPass(650.0f).Decay(0.16f).Fade(0.06f, 0.0f).Echo(0.21f, 0.35f).Fade(0.0f, 0.3f);
}

/// Air parting before a swing; it swells when the arm is fastest.
Sound Swish(float frequency)
{
    return Sound::Noise(0.42f, 31).BandPass(frequency, 1.6f).Envelope([](float time) {
        // A bell curve around 0.24 seconds. It is down to 37 percent 0.06 seconds to either side
        // and next to nothing at both ends, so the swish starts and stops without a click.
        const float fromPeak = (time - 0.24f) / 0.06f;
        return std::exp(-fromPeak * fromPeak);
    });
}

Sound Blow(float thumpHertz, float slapHertz)
{
    constexpr float Seconds = 0.25f;
    return Sound::Sweep(Seconds, thumpHertz, thumpHertz * 0.4f)
        .Decay(0.04f)
        .Mix(Sound::Noise(Seconds, 41).BandPass(slapHertz, 1.5f).Decay(0.02f).Normalize(), 0.8f);
}

/// Returns the path by which a sound group names it.
std::string Add(ContentSet& content, const std::string& name, Sound sound, float peak)
{
    std::string path = "Weapons/" + name;
    // Normalising comes last, so that the fades cannot lower the peak that was asked for.
    content.AddSound("Assets/Sounds/" + path + ".wav", sound.Fade(0.0005f, 0.02f).Normalize(peak));
    return path;
}

Json MeleeGroup(ContentSet& content, const std::string& name, float swishHertz, float thumpHertz, float slapHertz)
{
    Json group;
    // Two variants of each sound, the second pitched 18 percent higher, so that repeated blows
    // differ.
    for (int variant = 0; const float pitch : {1.0f, 1.18f}) {
        const std::string suffix = std::to_string(variant++);
        group["Attack"].push_back(Add(content, name + "/Attack" + suffix, Swish(swishHertz * pitch), 0.5f));
        group["Hit"].push_back(Add(content, name + "/Hit" + suffix, Blow(thumpHertz * pitch, slapHertz * pitch), 0.8f));
    }
    return group;
}

} // namespace

void AddWeaponSounds(ContentSet& content)
{
    Json groups = {
        {"Fist", MeleeGroup(content, "Fist", 600, 130, 900)},
        {"Club", MeleeGroup(content, "Club", 420, 190, 620)},
        {"Blade", MeleeGroup(content, "Blade", 2200, 160, 3600)},
        {"Camera", {{"Reload", Add(content, "Camera/Wind", Slide(3200).Mix(Slide(3600), 1, 0.14f), 0.35f)}}}};

    // The echo and the reload are made once and shared by the guns.
    const std::string echo = Add(content, "Echo", Rumble(), 0.25f);
    // The start times are the phases from Wielding.h, not seconds, so the sounds keep their place
    // in a reload of any length.
    const Json reload = Json::array({
        {{"path", Add(content, "MagazineOut", Click(2400).Mix(Slide(1100), 0.5f, 0.03f), 0.5f)},
         {"startTime", MagazineOutPhase}},
        {{"path", Add(content, "MagazineIn", Slide(900).Mix(Click(2000), 0.7f, 0.09f), 0.6f)},
         {"startTime", MagazineInPhase}},
        {{"path", Add(content, "Chamber", Rack(), 0.6f)}, {"startTime", ChamberPhase}},
    });
    for (const Report& report : Reports) {
        Json& group = groups[report.Group];
        group["Shot"] = Add(content, std::string(report.Group) + "/Shot", Shot(report), report.Peak);
        group["Reload"] = reload;
        if (report.Echoes)
            group["ShotEcho"] = echo;
    }
    content.AddJson("Assets/Data/ItemSoundGroups.json", groups);
}

} // namespace Quarro::Sandbox
