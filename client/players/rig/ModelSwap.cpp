/*
 * Dresses an existing ped in another model by copying values from a temporary instance of the
 * template. Proportions, skin and avatar are taken over one after the other, and each step is
 * skipped when either side lacks the component for it.
 */
#include "client/players/rig/ModelSwap.h"

#include "client/players/rig/PedModelData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

SceneObject* Counterpart(SceneObject& ped, const Handle<SceneObject>& donorBone)
{
    // Null for an empty donor handle as well as for a name that the ped does not have.
    return donorBone ? ped.FindInTree(donorBone->Name()) : nullptr;
}

void TakeProportions(SceneObject& ped, const Data::PedModelData& donor)
{
    for (const Data::PedBoneData& donorBone : donor.Bones) {
        if (SceneObject* bone = Counterpart(ped, donorBone.Transform)) {
            bone->SetLocalPosition(donorBone.Transform->LocalPosition());
            bone->SetLocalScale(donorBone.Transform->LocalScale());
        }
    }
}

void TakeSkin(SceneObject& ped, SkinnedMeshRenderer& skin, const SkinnedMeshRenderer& donor)
{
    skin.SetSharedMesh(donor.SharedMesh());
    skin.SetSharedMaterials(donor.SharedMaterials());
    skin.SharedSkin = donor.SharedSkin;
    // Mesh weights refer to bones by index, so the list keeps the donor's order and length. A bone
    // without a counterpart becomes an empty entry; leaving it out would shift all those after it.
    skin.Bones.clear();
    for (const Handle<SceneObject>& donorBone : donor.Bones)
        skin.Bones.emplace_back(Counterpart(ped, donorBone));
}

} // namespace

void SwapModel(SceneObject& ped, const Template& model)
{
    // Only a copy has components to read. It is never active, so nothing of it is seen or run.
    SceneObject& fittingRoom = SceneObject::Create("Fitting Room");
    fittingRoom.SetActive(false);
    // Asked for before the copy is made and read, which relies on destruction being deferred. The
    // copy hangs below this object and goes with it.
    fittingRoom.Destroy();
    const SceneObject& donor = model.Instantiate(&fittingRoom);

    if (const auto* bones = donor.GetComponentInTree<Data::PedModelData>())
        TakeProportions(ped, *bones);

    auto* skin = ped.GetComponentInTree<SkinnedMeshRenderer>(Inactive::Include);
    const auto* donorSkin = donor.GetComponentInTree<SkinnedMeshRenderer>();
    if (skin && donorSkin)
        TakeSkin(ped, *skin, *donorSkin);

    auto* animator = ped.GetComponent<Animator>();
    const auto* donorAnimator = donor.GetComponent<Animator>();
    if (animator && donorAnimator)
        animator->SetAvatar(donorAnimator->Avatar());
}

} // namespace Quarro
