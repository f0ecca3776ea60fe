/*
 * Loads definitions, models and materials from small contents written in the tests and checks what
 * is found, dropped, refused or released. Load writes numbered definition files and runs the whole
 * database load on them, so errors surface as they would in the game. The remaining tests cover
 * the reference counting of models, the lookup of vehicle parts and materials, and the loader that
 * lets several callers share one load.
 */
#include "client/core/helpers/AsyncLoader.h"
#include "client/world/definitions/PedDefinition.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "client/world/definitions/VehicleModsDefinition.h"
#include "client/world/definitions/WeaponDefinition.h"
#include "client/world/models/GroundMaterialPreset.h"
#include "client/world/models/VehicleModelData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Material.h"
#include "engine/assets/Template.h"
#include "engine/async/Jobs.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/engine/assets/GlbFile.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using namespace Definitions;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DefinitionsTest : public WorldFixture {
protected:
    void AddModels(std::initializer_list<std::string_view> paths)
    {
        for (const std::string_view path : paths)
            m_Content.AddTemplate(fmt::format("Assets/Prefabs/{}.prefab", path), Square);
    }

    /// An empty text stands for a file that is listed but missing.
    void Load(std::initializer_list<std::string_view> files)
    {
        Json names = Json::array();
        for (const std::string_view file : files) {
            // The number grows even for a missing file, so the list names a file that has no
            // content behind it.
            names.push_back(std::to_string(++m_FileCount));
            if (!file.empty())
                m_Content.Add(fmt::format("Assets/Data/Definitions/{}.json", m_FileCount), file);
        }
        const Json main = {{"definitions", names}};
        Finish(DefinitionDatabase::Load(Fields(main)));
    }

    // Runs on through all calls of Load within a test, so the second call writes 2.json and the
    // expected messages can name it.
    int m_FileCount = 0;
};

TEST_F(DefinitionsTest, EachKindFindsItsModelAndThoseWithoutOneAreDropped)
{
    AddModels({"Town/Models/hut", "Town/Collision/Solid/hut", "Town/Models/Low Quality/both",
               "Town/Models/Medium Quality/both", "Town/Models/Medium Quality/fine", "Mods/Low Quality/Wings/wing",
               "Vehicles/Models/bus", "Peds/ann"});
    // The ped below names no walk style but must still end up with one, so this style has to be
    // parsed before the definitions load.
    Animations::WalkStyles().ParseStyle("civi", JsonAsset("{}").Root());
    Load({R"({"objs": [
        {"id": 1, "model": "hut", "category": "Town", "drawDistance": 80, "flags": 0, "collision": "Solid"},
        {"id": 2, "model": "both", "category": "Town", "drawDistance": 80, "flags": 0, "collision": "Solid", "qualities": ["Medium", "Low"]},
        {"id": 3, "model": "fine", "category": "Town", "drawDistance": 80, "flags": 0, "qualities": ["Low", "Medium"]},
        {"id": 4, "model": "gone", "category": "Town", "drawDistance": 80, "flags": 0}],
      "mods": [{"id": 5, "model": "wing", "category": "Mods", "catalog": "Wings", "drawDistance": 9, "flags": 0, "qualities": ["Low"]}],
      "cars": {"6": {"type": "Plane", "model": "bus", "handling": "BUS", "animGroup": "coach", "class": "big",
                     "wheelScale": {"front": 1, "rear": 1.5}, "engineSounds": {"pitch": 2}, "features": ["Wings", "TruckSaddle"]},
               "7": {"type": "bmx", "model": "bus", "handling": "BUS", "animGroup": "bmx", "class": "big",
                     "wheelScale": {"front": 1, "rear": 1}, "engineSounds": "V8"}},
      "peds": {"8": {"model": "ann", "textures": "ann"}},
      "weapons": {"9": {"name": "axe", "textures": "axe", "drawDistance": 30}}})",
          R"({"weapons": {"1": {"name": "rival", "textures": "", "drawDistance": 1}}})"});

    // Without qualities the plain folder is used. Model 2 exists in two qualities and gets the low
    // one although Medium is listed first, while model 3 falls back to the medium one because no
    // low one exists. For a mod the quality comes between the category and the catalog.
    const std::map<int, std::string> addresses = {{1, "Town/Models/hut"},
                                                  {2, "Town/Models/Low Quality/both"},
                                                  {3, "Town/Models/Medium Quality/fine"},
                                                  {5, "Mods/Low Quality/Wings/wing"},
                                                  {6, "Vehicles/Models/bus"},
                                                  {8, "Peds/ann"},
                                                  {9, "Weapons/axe"}};
    for (const auto& [id, path] : addresses)
        EXPECT_EQ(DefinitionDatabase::Get(id)->PrefabAssetPath, "Assets/Prefabs/" + path + ".prefab");
    EXPECT_EQ(DefinitionDatabase::Get(4), nullptr);
    // Ids are shared by all kinds, so a weapon cannot take the 1 that an object holds: the first
    // comer stays and the second is logged.
    EXPECT_EQ(m_Log.Count("Attempting to add an existing definition: 1, rival"), 1);

    EXPECT_TRUE(DefinitionDatabase::Get(1)->HasCollision);
    // The definition names a collision folder, but no collision model of that name was added
    // there.
    EXPECT_FALSE(DefinitionDatabase::Get(2)->HasCollision);
    EXPECT_EQ(DefinitionDatabase::Get<ObjectDefinition>(5)->CollisionDistance, 450);
    // Asking for the wrong kind gives null, although the id itself is taken by a vehicle.
    EXPECT_EQ(DefinitionDatabase::Get<ObjectDefinition>(6), nullptr);
    EXPECT_NE(DefinitionDatabase::Get<PedDefinition>(8)->WalkStyle, nullptr);

    const VehicleDefinition& bus = *DefinitionDatabase::Get<VehicleDefinition>(6);
    // Values that the game does not know are tolerated: the type Plane becomes an automobile, the
    // group "coach" becomes "null" and the feature "Wings" is left out.
    EXPECT_EQ(bus.Type, VehicleType::Automobile);
    EXPECT_EQ(bus.AnimGroup, "null");
    // The engine sounds come in two forms: an object gives settings such as the pitch but no
    // group, while a bare string, as in vehicle 7, is the group.
    EXPECT_EQ(bus.EngineSound.Group, std::nullopt);
    EXPECT_EQ(bus.EngineSound.Pitch, 2.0f);
    EXPECT_EQ(bus.Features, std::set{VehicleFeatures::TruckSaddle});
    EXPECT_EQ(DefinitionDatabase::Get<VehicleDefinition>(7)->Type, VehicleType::Bike);
    EXPECT_EQ(DefinitionDatabase::Get<VehicleDefinition>(7)->EngineSound.Group, "V8");
}

TEST_F(DefinitionsTest, ABrokenFileFailsTheLoadAndSaysWhere)
{
    const std::pair<const char*, const char*> files[] = {
        {"", "Definitions/1.json"},
        {R"({"objs": [{"id": 1, "model": "hut"}]})", "Definitions/2.json: \"category\""},
        {R"({"weapons": {"axe": {}}})", "\"axe\""},
        {R"({"peds": {"1": {"model": "ann", "textures": "", "walkStyle": "silly"}}})", "silly"},
    };
    // Each file is loaded by a call of its own, so the first two become 1.json and 2.json, as
    // their expected complaints say. The complaint has to name the file, key or value at fault.
    for (const auto& [file, complaint] : files)
        EXPECT_THAT([&] { Load({file}); }, ThrowsMessage<std::exception>(HasSubstr(complaint)));
    EXPECT_EQ(m_Log.Count("Not found file: Assets/Data/Definitions/1.json"), 1);
    EXPECT_FALSE(DefinitionDatabase::IsLoaded());
}

TEST_F(DefinitionsTest, AModelIsHeldFromTheFirstReferenceToTheLastWhateverWasReleasedBefore)
{
    BaseDefinition& crate = Define(1);
    // A release without a reference must not count below zero. If it did, the count would run -1,
    // 0, 1, 0 and the model would be gone at the check; as it is, it runs 0, 1, 2, 1 and one
    // holder is left.
    crate.RemoveReference();
    crate.AddReference();
    crate.AddReference();
    crate.RemoveReference();
    EXPECT_NE(crate.GetPrefabAsset(), nullptr);

    crate.RemoveReference();
    // Lets jobs still under way finish first, so that none of them holds an asset when the store
    // is counted.
    JobSystem::Get().WaitForAll();
    EXPECT_EQ(m_Content.Store().LiveCount(), 0u);
}

TEST_F(DefinitionsTest, AVehicleModelNamesItsPartsAndATuningPartGoesByMaterialNames)
{
    using enum Data::VisualComponentType;
    // Components refer to nodes by their place in this list: renderer 2 is the unnamed last node
    // and transform 1 is the door. The material index 1 picks "Brake Lights" from the names given
    // to the mesh.
    GlbFile file(R"([{"children": [1, 2], "extras": {"components": [{"type": "VehicleModelData",
                        "visuals": [{"type": "BrakeLights", "materials": [{"renderer": 2, "index": 1}]}],
                        "transforms": [{"type": "RightRearDoor", "transform": 1}]}]}},
                     {"name": "Door", "mesh": 0},
                     {"mesh": 0, "extras": {"components": [{"type": "GroundMaterialPreset", "groundMaterial": "Ice"}]}}])");
    file.AddSquareMesh(1.0f, {"first color", "Brake Lights", "Remap 2"});
    m_Content.Add("Car", file.Bytes());
    m_Content.Add("Ice", R"({"grip": 0.25, "surfaceType": "Soft"})");
    SceneObject& car = Assets::Load<Template>("Car").GetBlocking()->Instantiate();

    const auto& data = *car.GetComponent<Data::VehicleModelData>();
    EXPECT_EQ(data.Visuals.at(0).Materials.at(0).SharedMaterial()->Name, "Brake Lights");
    EXPECT_EQ(data.Transforms.at(0).Transform->Name(), "Door");
    EXPECT_EQ(Data::VehicleModelData::GetDoorIndex(data.Transforms[0].Type), 3);
    EXPECT_EQ(car.GetComponentInTree<Data::GroundMaterialPreset>()->GroundMaterial->Grip, 0.25f);

    std::vector<Data::VisualComponentData> visuals;
    Data::VehicleModelData::GetMaterials(car, visuals);
    ASSERT_EQ(visuals.size(), 2u);
    EXPECT_EQ(visuals[0].Type, BrakeLights);
    // Two nodes draw the same mesh, so its brake light material turns up twice under one role.
    EXPECT_EQ(visuals[0].Materials.size(), 2u);
    EXPECT_EQ(visuals[1].Type, FirstColor);
    // The index shows that "Remap 2" gave the slot its role; had "first color" counted, the first
    // entry would have index 0.
    EXPECT_EQ(visuals[1].Materials[0].Index, 2);
}

TEST(AsyncLoaderTest, OnlyTheFirstAskerLoadsAndAllAreAnsweredInOrderEvenAfterAFailure)
{
    AsyncLoader<std::string, int> loader;
    std::vector<int> answers;
    const auto note = [&](int offset) { return [&answers, offset](int value) { answers.push_back(value + offset); }; };

    // True tells the caller to do the loading; the next two askers get false and only wait in
    // line. The one that throws must not keep the asker behind it from being answered.
    EXPECT_TRUE(loader.TryLoadObject("a", note(1)));
    EXPECT_FALSE(loader.TryLoadObject("a", [](int) { throw std::runtime_error("a careless caller"); }));
    EXPECT_FALSE(loader.TryLoadObject("a", note(2)));
    loader.OnObjectFinishedLoading("a", 0, false);
    // A failure is not remembered, so the next asker is told to load again. After the success the
    // value is kept, and a later asker is answered at once.
    EXPECT_TRUE(loader.TryLoadObject("a", note(3)));
    loader.OnObjectFinishedLoading("a", 10, true);
    EXPECT_FALSE(loader.TryLoadObject("a", note(4)));

    // The failed load answers 0 + 1 and 0 + 2, the good one 10 + 3, and the kept value gives 10 +
    // 4.
    EXPECT_THAT(answers, testing::ElementsAre(1, 2, 13, 14));
    // Nobody ever asked for "b", so there is no load to finish.
    EXPECT_THROW(loader.OnObjectFinishedLoading("b", 0, false), std::out_of_range);
}

} // namespace
} // namespace Quarro::Testing
