/*
 * Synthesises the loops of three engine kinds, along with the skid and grass sounds, and writes
 * the settings that refer to them. For every kind, AddEngine renders a loop per band of
 * revolutions with EngineLoop, and AddLayer stores the clip and returns its volume and pitch
 * curves for the kind's group file. EngineSoundsOf later points a vehicle at one of those groups
 * by name.
 */
#include "engine/base/Math.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/sounds/Sounds.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quarro::Sandbox {
namespace {

constexpr float Turn = 2.0f * Math::Pi;

struct EngineKind {
    // Part of the clip and group paths, and repeated as "group" in EngineSoundsOf, so a rename has
    // to reach both places.
    std::string_view Name;
    /// Firings per second at the highest revolutions.
    float TopHertz;
    /// Higher overtones fade by their number to this power.
    float Mellowness;
    /// How unlike one another the cylinders fire.
    float Lumpiness;
};

constexpr EngineKind Engines[] = {
    {"petrol", 210.0f, 1.25f, 0.3f},
    {"racing", 330.0f, 0.95f, 0.4f},
    {"diesel", 130.0f, 0.9f, 0.55f},
};

/// One loop stands for a band of revolutions: it is true to pitch at `Peak`, and fades out towards its neighbours'.
struct Layer {
    std::string_view Type;
    float From;
    float Peak;
    float To;
};

// Each band starts at the peak of the one before and ends at the peak of the one after, so
// neighbours cross over. The outermost limits, -1 and 9, lie far outside the revolutions in use,
// which keeps the end bands from fading out there.
constexpr Layer Layers[] = {
    {"Idle", -1.0f, 0.16f, 0.36f},
    {"LowRPM", 0.16f, 0.36f, 0.62f},
    {"MediumRPM", 0.36f, 0.62f, 0.92f},
    {"HighRPM", 0.62f, 0.92f, 9.0f},
};

/// The game plays a layer at about a third of its curve.
constexpr float LayerGain = 2.4f;

/// Half a second of whole cycles, so that it loops as it is. The half-numbered overtones make it lumpy.
Sound EngineLoop(const EngineKind& kind, float revolutions, float drive)
{
    // Rounding to a multiple of 4 Hz makes even the half overtone fit whole cycles into half a
    // second. Petrol at idle gives 33.6, rounded to 32 Hz; its half overtone of 16 Hz then runs 8
    // cycles.
    const float hertz = 4.0f * std::round(kind.TopHertz * revolutions / 4.0f);
    const auto sampleAt = [&](float time) {
        float sample = 0.0f;
        for (int half = 1; half <= 28; ++half) {
            const float order = static_cast<float>(half) / 2.0f;
            // Whole orders count fully and half orders by the lumpiness, with the lowest one
            // halved again: 0.15 for petrol.
            const float weight = half % 2 == 0 ? 1.0f : kind.Lumpiness * std::min(order, 1.0f);
            // The floor of 1 keeps the power from boosting the half order. The phase of order
            // squared spreads the overtones, so that their peaks do not pile up at the start.
            sample += weight / std::pow(std::max(order, 1.0f), kind.Mellowness) *
                      std::sin(Turn * hertz * order * time + order * order);
        }
        return sample;
    };
    // The extra 0.05 s is used up by the loop's join, leaving breath as long as the tone.
    Sound breath = Sound::Noise(0.55f, 7).BandPass(500.0f + 900.0f * revolutions, 0.8f).Loop(0.05f).Normalize();
    // Lets the noise swell and vanish once per firing.
    breath.Envelope([&](float time) { return 0.5f + 0.5f * std::sin(Turn * hertz * time); });
    // Levelling before the saturation gives `drive` a like effect on every engine; levelling again
    // afterwards sets the final peak.
    return Sound::Generate(0.5f, sampleAt).Normalize().Mix(breath, 0.18f).Saturate(drive).Normalize(0.95f);
}

Json AddLayer(ContentSet& content, const EngineKind& kind, const Layer& layer, const Sound& loop)
{
    const std::string clip = fmt::format("Assets/Sounds/Vehicle/Engines/{}/{}.wav", kind.Name, layer.Type);
    content.AddSound(clip, loop);
    // Pitch is the revolutions divided by the peak, hence exactly 1 at the peak. For a peak of
    // 0.36 the curve runs from about 0.28 to 3.33.
    constexpr float LowestRevolutions = 0.1f;
    return {{"type", layer.Type},
            {"clip", clip},
            {"volumeCurve", {{layer.From, 0}, {layer.Peak, LayerGain}, {layer.To, 0}}},
            {"pitchCurve", {{LowestRevolutions, LowestRevolutions / layer.Peak}, {1.2f, 1.2f / layer.Peak}}}};
}

void AddEngine(ContentSet& content, const EngineKind& kind)
{
    Json sounds = Json::array();
    for (const Layer& layer : Layers)
        sounds.push_back(AddLayer(content, kind, layer, EngineLoop(kind, layer.Peak, 1.3f)));

    // Shares the peak of the highest band, but is driven at 5 instead of 1.3 and sounds alongside
    // the ordinary bands.
    const Layer snarl{"Aggressive", 0.4f, 0.92f, 9.0f};
    const Layer gearWhine{"Reverse", 0.15f, 0.6f, 9.0f};
    sounds.push_back(AddLayer(content, kind, snarl, EngineLoop(kind, snarl.Peak, 5.0f)));
    // Both tones make whole cycles in half a second, 360 and 720, so they need no join.
    sounds.push_back(AddLayer(content, kind, gearWhine,
                              Sound::Tone(0.5f, 720.0f).Mix(Sound::Tone(0.5f, 1440.0f), 0.3f).Normalize(0.3f)));

    content.AddJson(fmt::format("Assets/Configs/Vehicle Engine Sounds/Groups/{}.asset", kind.Name),
                    {{"activeLoadVolumeCurve", {{0, 0.8}, {1, 1.15}}},
                     {"deactiveLoadVolumeCurve", {{0, 0.55}, {1, 0.65}}},
                     {"sounds", sounds}});
}

Sound Skid()
{
    const auto squeal = [](float time) {
        // All the frequencies here are whole numbers of hertz, so the squeal repeats exactly after
        // its one second.
        const float waver = 9.0f * std::sin(Turn * 7.0f * time) + 4.0f * std::sin(Turn * 19.0f * time);
        return std::sin(Turn * 1150.0f * time + waver) + 0.35f * std::sin(Turn * 1730.0f * time + 1.5f * waver);
    };
    return Sound::Generate(1.0f, squeal)
        .Normalize(0.5f)
        .Mix(Sound::Noise(1.1f, 11).BandPass(1300.0f, 2.5f).Loop(0.1f).Normalize(), 0.8f)
        .Normalize(0.6f);
}

// A low rumble with a little hiss on top. Both noises have the same length and are joined once,
// after mixing.
Sound Grass()
{
    return Sound::Noise(1.6f, 13)
        .LowPass(700.0f)
        .Normalize()
        .Mix(Sound::Noise(1.6f, 17).BandPass(2600.0f, 0.7f).Normalize(), 0.25f)
        .Loop(0.1f)
        .Normalize(0.7f);
}

} // namespace

void AddDrivingSounds(ContentSet& content)
{
    for (const EngineKind& kind : Engines)
        AddEngine(content, kind);

    // The same settings serve both mixer files.
    const Json mixer{{"low", "LowFrequency"},
                     {"middle", "MedFrequency"},
                     {"high", "HighFrequency"},
                     {"lowPass", "OffLoadSimulation"}};
    content.AddJson("Assets/Audio/VehicleEngine.mixer", mixer);
    content.AddJson("Assets/Audio/VehicleEngineRemote.mixer", mixer);

    content.AddSound("Assets/Sounds/Vehicle/Common/Skid.wav", Skid());
    content.AddSound("Assets/Sounds/Vehicle/Common/Grass.wav", Grass());
    content.AddJson("Assets/Configs/Surfaces/Grass.asset", {{"sound", "Assets/Sounds/Vehicle/Common/Grass.wav"}});
}

// An unlisted name yields null. Vehicles without "aggressive" or "pitch" leave those keys out
// altogether, so a reader has to cope with their absence.
Json EngineSoundsOf(std::string_view vehicle)
{
    const Json byVehicle{
        {"saloon", {{"group", "petrol"}}},
        {"sports", {{"group", "racing"}, {"aggressive", 0.35}}},
        {"truck", {{"group", "diesel"}}},
        {"motorbike", {{"group", "racing"}, {"aggressive", 0.5}, {"pitch", 1.15}}},
        {"quad", {{"group", "diesel"}, {"aggressive", 0.4}, {"pitch", 1.4}}},
    };
    return byVehicle.value(std::string(vehicle), Json());
}

} // namespace Quarro::Sandbox
