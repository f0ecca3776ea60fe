#pragma once

#include <array>
#include <string_view>

namespace Quarro::Sandbox {

class ContentSet;

struct TuningPart {
    int Id;
    /// Its beginning tells the client where it goes.
    std::string_view Model;
    /// What players call it. Parts of one name are fitted together.
    std::string_view Name;
};

namespace Tuning {

inline constexpr TuningPart Spoiler{9100, "spl_wing", "spoiler"};
inline constexpr TuningPart Scoop{9101, "bnt_scoop", "scoop"};
inline constexpr TuningPart Rack{9102, "rf_surfboard", "surfboard"};
inline constexpr TuningPart LeftSkirt{9103, "wg_l_skirt", "skirts"};
inline constexpr TuningPart RightSkirt{9104, "wg_r_skirt", "skirts"};
inline constexpr TuningPart Exhaust{9105, "exh_twin", "exhaust"};
inline constexpr TuningPart Wheels{9106, "wheel_gold", "wheels"};
inline constexpr TuningPart FrontBumper{9107, "fbmp_sport", "bumpers"};
inline constexpr TuningPart RearBumper{9108, "rbmp_sport", "bumpers"};

inline constexpr std::array All{Spoiler, Scoop, Rack, LeftSkirt, RightSkirt, Exhaust, Wheels, FrontBumper, RearBumper};

inline constexpr std::string_view PaintJobSection = "Sandbox";
inline constexpr std::array<std::string_view, 2> PaintJobs{"waves", "racing"};

} // namespace Tuning

void AddTuningParts(ContentSet& content);
void AddPaintJobs(ContentSet& content);
/// The backgrounds, materials and fonts of all eight types.
void AddLicensePlates(ContentSet& content);
/// The marks and the smoke or dust of hard and soft ground.
void AddSurfaces(ContentSet& content);

} // namespace Quarro::Sandbox
