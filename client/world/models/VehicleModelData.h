#pragma once

#include "client/world/definitions/VehicleType.h"
#include "client/world/models/VisualComponentMaterial.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Quarro::Data {

enum class VisualComponentType {
    None,
    FirstColor,
    SecondColor,
    BrakeLights,
    HeadLeftLights,
    HeadRightLights,
    FrontGlass,
    SideGlass,
    BackGlass,
    LicensePlate,
    LeftFlash,
    RightFlash,
};

enum class TransformComponentType {
    None,
    Chassis,
    LeftFrontDoor,
    RightFrontDoor,
    LeftRearDoor,
    RightRearDoor,
    FrontSeat,
    BackSeat,
    Exhaust,
    ExhaustGood,
    Bonnet,
    Boot,
    LeftFrontWheel,
    RightFrontWheel,
    LeftBackWheel,
    RightBackWheel,
    LeftMiddleWheel,
    RightMiddleWheel,
    FrontWheel,
    RearWheel,
    Misc,
    Hookup,
    HeadLights,
    TailLights,
    SpoilerUpgrade,
    WingLeftUpgrade,
    WingRightUpgrade,
    RoofUpgrade,
    BonnetUpgrade,
    FrontBumper,
    FrontBumperGood,
    FrontBumperDamaged,
    RearBumper,
    RearBumperGood,
    RearBumperDamaged,
    ExtraHeadLights,
    ExtraTailLights,
};

struct VisualComponentData {
    VisualComponentType Type = VisualComponentType::None;
    std::vector<VisualComponentMaterial> Materials;
};

struct TransformComponentData {
    TransformComponentType Type = TransformComponentType::None;
    Handle<SceneObject> Transform;
};

/// Tells which material slots and which objects of a vehicle model play which role.
class VehicleModelData final : public Component {
public:
    static constexpr std::uint8_t NoSeat = 255;
    static constexpr std::array WheelsComponentTypes = {
        TransformComponentType::LeftFrontWheel,  TransformComponentType::RightFrontWheel,
        TransformComponentType::LeftMiddleWheel, TransformComponentType::RightMiddleWheel,
        TransformComponentType::LeftBackWheel,   TransformComponentType::RightBackWheel,
    };

    /// Teaches templates this component.
    static void RegisterReader();

    /// 0 to 3; -1 for what is no door.
    static int GetDoorIndex(TransformComponentType type);
    static std::uint8_t GetSeatIndex(Definitions::VehicleType vehicleType, TransformComponentType componentType);
    /// Adds the slots under `target` to `visuals`, by the roles that their materials' names give them.
    static void GetMaterials(SceneObject& target, std::vector<VisualComponentData>& visuals);

    std::vector<VisualComponentData> Visuals;
    std::vector<TransformComponentData> Transforms;
    /// Filled from `Transforms` when the vehicle is set up.
    std::map<TransformComponentType, Handle<SceneObject>> TransformsMap;
};

} // namespace Quarro::Data
