/*
 * Loads the sample glTF file, whole or damaged, as a template or a clip and checks what the engine
 * makes of it. Bytes go into the test's store under a new address, are loaded to the end, and the
 * handle then gives the asset or the error. A component registered by the fixture keeps what its
 * reader was offered, so that a test can inspect it on an instantiated copy. The expected
 * positions and turns are those of the file mirrored in x.
 */
#include "engine/assets/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentReaders.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/assets/GltfSamples.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/support/Matchers.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps everything that a component's reader can get.
struct Probe : Component {
    static ComponentFactory Read(const ComponentSource& source)
    {
        // Reading has two steps: the file's resources and the node's index are taken here, and the
        // factory later applies them to a given copy. It captures by value, so it does not refer
        // back to the source.
        return [mesh = source.OwnMesh(), materials = source.OwnMaterials(), skin = source.OwnSkin(),
                node = source.NodeAt(source.At("node"))](SceneObject& object, const TemplateNodes& nodes) {
            Probe& probe = object.AddComponent<Probe>();
            probe.Shape = mesh;
            probe.Materials = materials;
            probe.Binding = skin;
            // The index is looked up among the nodes of this copy, so two copies name different
            // objects.
            probe.Named = &nodes[node];
        };
    }

    // The factory sets Named after AddComponent has returned. This is therefore true only if the
    // hook waits until the factory is done.
    void OnCreate() override { WasWholeAtCreation = Named != nullptr; }

    std::shared_ptr<Mesh> Shape;
    std::vector<std::shared_ptr<Material>> Materials;
    std::shared_ptr<const Skin> Binding;
    SceneObject* Named = nullptr;
    bool WasWholeAtCreation = false;
};

class GltfTest : public RuntimeFixture {
protected:
    GltfTest() { ComponentReaders::Add("Probe", &Probe::Read); }

    template <class T>
    AssetHandle<T> Load(std::string_view bytes)
    {
        // A new address for each load keeps an altered file from being answered with an asset
        // loaded earlier.
        const std::string address = fmt::format("Assets/File {}", ++m_FileCount);
        m_Content.Add(address, bytes);
        const AssetHandle<T> handle = Assets::Load<T>(address);
        // Waiting here means that callers can read the asset or the error at once.
        handle.GetBlocking();
        return handle;
    }

    Probe& InstantiateProbe(const GlbFile& file)
    {
        // The load has to succeed, as its result is used unchecked. The handle ends with this
        // statement, while the probe lives on in the copy.
        return *Load<Template>(file.Bytes()).Get()->Instantiate().GetComponentInTree<Probe>();
    }

    TestContent m_Content;
    int m_FileCount = 0;
};

TEST_F(GltfTest, ACopyIsTheMirrorImageOfTheFileAndIsWholeBeforeAnyHookRuns)
{
    const Probe& probe = InstantiateProbe(SampleGlb());
    const SceneObject& shade = probe.Object();

    // In the file the root's turn takes the shade, 5 m ahead, to x = 1 + 5.
    EXPECT_THAT(shade.Position(), IsNear(Vec3(-6, 2, 3)));
    EXPECT_THAT(shade.Scale(), IsNear(Vec3(2.0f)));
    EXPECT_EQ(shade.GetLayer(), Layer::Vehicle);
    // Node 2 of the file is the shade's sibling, and it must be found although it comes later in
    // the list.
    EXPECT_EQ(probe.Named, shade.Parent()->Find("Bone"));
    EXPECT_FALSE(probe.Named->IsActive());
    EXPECT_TRUE(probe.WasWholeAtCreation);

    const Mesh& mesh = *probe.Shape;
    ASSERT_EQ(mesh.SubMeshes.size(), 2u);
    // Both primitives name the same six indices, but each sub-mesh gets a range of its own, so the
    // second starts at 6.
    EXPECT_EQ(mesh.SubMeshes[1].FirstIndex, 6u);
    // The first corner is (-1, 0, -1) in the file.
    EXPECT_THAT(mesh.Positions.front(), IsNear(Vec3(1, 0, -1)));
    // The file has no normals, so they come from the triangles. Mirroring x reverses the winding,
    // which has to be turned back or these would point down.
    EXPECT_THAT(mesh.Normals, testing::Each(IsNear(Axis::Up)));
    EXPECT_THAT(mesh.LocalBounds.Size(), IsNear(Vec3(2, 0, 2)));
    EXPECT_EQ(mesh.Joints.front().Weights, Vec4(0.25f));
    EXPECT_THAT(probe.Binding->JointNodes, ElementsAre(2));
    // The bind pose moves by 4 along x in the file, and its mirror image by -4.
    EXPECT_THAT(Vec3(probe.Binding->InverseBindMatrices[0][3]), IsNear(Vec3(-4, 0, 0)));
}

TEST_F(GltfTest, MaterialsKeepTheirNamesAndValuesAndMayBeSharedByAddress)
{
    m_Content.Add("Assets/Stripe.png", SamplePng());
    m_Content.Add("Assets/Steel.mat", R"({"values": {"_MainTex": "Assets/Stripe.png", "_Color": [0, 1, 0]}})");
    GlbFile file = SampleGlb();
    // An address in the extras puts a material asset of its own in place of the one described in
    // the file.
    file.Document["materials"][1]["extras"] = {{"address", "Assets/Steel.mat"}};
    const Probe& probe = InstantiateProbe(file);

    const Material& glass = *probe.Materials[0];
    EXPECT_EQ(glass.Name, "Glass");
    EXPECT_EQ(glass.Shader(), "Glass");
    // The file's 0.214 is a linear value, which is about 0.5 in sRGB. Alpha is not converted and
    // so compares exactly.
    EXPECT_NEAR(glass.MainColor().R, 0.5f, 0.002f);
    EXPECT_EQ(glass.MainColor().A, 0.5f);
    EXPECT_EQ(glass.RenderQueue(), Material::TransparentQueue);
    // The fallback of 2 would show if the double-sided flag had not set this to 0.
    EXPECT_EQ(glass.GetFloat("_Cull", 2.0f), 0.0f);
    EXPECT_EQ(glass.GetFloat("_Smoothness"), 0.75f);
    // The first keyword follows from the emissive factor; the second is listed in the extras.
    EXPECT_TRUE(glass.HasKeyword("_EMISSION") && glass.HasKeyword("_REFLECTIONS"));
    // The picture's pixels gain an opaque alpha, giving four bytes each, and keep their order from
    // left to right.
    EXPECT_THAT(glass.MainTexture()->Pixels, ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));

    const std::shared_ptr<Material> steel = probe.Materials[1];
    EXPECT_EQ(steel->Name, "Steel");
    // This copy comes from a second load under another address, yet it must hold the very same
    // material object.
    EXPECT_EQ(InstantiateProbe(file).Materials[1], steel);

    const std::shared_ptr<Material> painted = steel->Instantiate();
    const std::uint32_t revision = painted->Revision();
    painted->SetMainColor({0, 1, 0});
    // Steel is already this green, so setting it again is no change and the revision stays.
    EXPECT_EQ(painted->Revision(), revision);
    painted->SetMainColor(Colors::Black);
    EXPECT_GT(painted->Revision(), revision);
    // The change to the instance leaves the original's colour alone, while both still share one
    // texture.
    EXPECT_EQ(steel->MainColor(), (Color{0, 1, 0}));
    EXPECT_EQ(painted->MainTexture(), steel->MainTexture());
}

TEST_F(GltfTest, AClipIsMirroredLikeTheModelsItMoves)
{
    const std::shared_ptr<AnimationClip> clip = Load<AnimationClip>(SampleGlb().Bytes()).Get();

    EXPECT_EQ(clip->Length, 2.0f);
    EXPECT_TRUE(clip->Looping);
    // The clip's two channels move the same node and are gathered into one track.
    ASSERT_EQ(clip->Tracks.size(), 1u);
    const AnimationTrack& track = clip->Tracks[0];
    EXPECT_EQ(track.Node, "Bone");
    // Half a second is a quarter of the way to (4, 2, 0), which gives (1, 0.5, 0) before
    // mirroring. The rotation below is sampled long after the last key at 2 s and must hold that
    // key's value.
    EXPECT_THAT(track.Translation.Sample(0.5f), IsNear(Vec3(-1, 0.5f, 0)));
    // In the file the last key turns up to -x.
    EXPECT_THAT(track.Rotation.Sample(9.0f) * Axis::Up, IsNear(Axis::Right));
}

TEST_F(GltfTest, AFileThatLiesFailsItsLoadAndSaysWhy)
{
    // Each row sets one value and names part of the expected error. The huge count is 2 to the
    // power of 62: at 12 bytes an element its size wraps to 0 in 64 bits, so a check that simply
    // multiplies would let it through.
    const struct {
        const char* Pointer;
        const char* Value;
        const char* Fault;
    } lies[] = {
        {"/nodes/2/children", "[0]", "twice"},
        {"/nodes/0/children/1", "9", "no node 9"},
        {"/nodes/0/children", "[1]", "not under the root"},
        {"/nodes/0/translation", "[1e300, 0, 0]", "pose"},
        {"/nodes/0/rotation", "[0, 0, 0, 0]", "quaternion"},
        {"/nodes/1/mesh", "4", "no mesh 4"},
        {"/nodes/1/extras/layer", "32", "layer"},
        {"/scenes/0/nodes", "[0, 1]", "one root"},
        {"/accessors/0/count", "4611686018427387904", "past its buffer view"},
        {"/accessors/0/byteOffset", "4", "past its buffer view"},
        {"/accessors/0/type", "\"VEC2\"", "wrong type"},
        {"/accessors/1/count", "5", "triangles"},
        {"/bufferViews/0/byteOffset", "100000", "past its buffer"},
        {"/bufferViews/5/byteLength", "100000", "past its buffer"},
        {"/bufferViews/5/byteLength", "40", "picture"},
        {"/buffers/0/uri", "\"/etc/passwd\"", "not found"},
        {"/images/0", R"({"uri": "/etc/passwd"})", "not embedded"},
        {"/meshes/0/primitives/0/material", "7", "no material 7"},
        {"/skins/0/joints", "[]", "joint"},
    };
    for (const auto& lie : lies) {
        GlbFile file = SampleGlb();
        // A pointer to a member that is missing creates it, so rows can add as well as replace.
        // Starting from a new sample keeps the faults from piling up.
        file.Document[Json::json_pointer(lie.Pointer)] = ParseJson(lie.Value);
        EXPECT_THAT(Load<Template>(file.Bytes()).Error(), HasSubstr(lie.Fault)) << lie.Pointer;
    }

    GlbFile file = SampleGlb();
    // The accessors added below go into other lists, so this reference into the document stays
    // valid.
    Json& primitive = file.Document["meshes"][0]["primitives"][0];
    const auto failureWith = [&](Json& member, int accessor) {
        member = accessor;
        return Load<Template>(file.Bytes()).Error();
    };
    // Index 4 is the first one past the four corners. The twelve bad numbers below make four
    // vertices again, so that the count is not what fails.
    const int wildIndices = file.AddShorts("SCALAR", {0, 1, 4});
    const int wildPositions = file.AddFloats("VEC3", std::vector<float>(12, std::nanf("")));
    EXPECT_THAT(failureWith(primitive["indices"], wildIndices), HasSubstr("vertex that does not exist"));
    // The wild indices are still in place, so this file has both faults and must report the
    // positions.
    EXPECT_THAT(failureWith(primitive["attributes"]["POSITION"], wildPositions), HasSubstr("not finite"));

    const std::string whole = SampleGlb().Bytes();
    // The cuts leave nothing at all, end inside the JSON chunk, which starts at byte 20, and take
    // the last four bytes of the binary chunk.
    for (const std::size_t length : {std::size_t{0}, std::size_t{30}, whole.size() - 4})
        EXPECT_THAT(Load<Template>(whole.substr(0, length)).Error(), HasSubstr("cut short"));
}

} // namespace
} // namespace Quarro::Testing
