#include "client/world/objects/PlayerAttachedObject.h"

#include "client/core/helpers/SceneUtils.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/world/ILocalPlayer.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/definitions/ObjectDefinition.h"
#include "client/world/editing/EditObject.h"
#include "client/world/models/MaterialUtils.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Entities {
namespace {

Handle<PlayerAttachedObject>& EditedObject()
{
    return Pools::Players().Local().EditedAttachedObject();
}

Quat ToRotation(const Vec3& degrees)
{
    return Math::AngleAxis(degrees.x, Axis::Right) * Math::AngleAxis(degrees.z, Axis::Forward) *
           Math::AngleAxis(degrees.y, Axis::Up);
}

} // namespace

PlayerAttachedObject* PlayerAttachedObject::Create(const AttachedObjectParams& params, SceneObject& bone)
{
    const auto* const modelInfo = Definitions::DefinitionDatabase::Get<Definitions::ObjectDefinition>(params.Model);
    if (!modelInfo) {
        Log::Warning("Failed to create an object attached to the player: model {} was not found", params.Model);
        return nullptr;
    }
    if (!Math::IsFinite(params.Offset) || !Math::IsFinite(params.Rotation) || !Math::IsFinite(params.Scale))
        return nullptr;

    SceneObject& object = SceneObject::Create("Attached Object", &bone);
    object.SetLocalPose(params.Offset, ToRotation(params.Rotation));
    object.SetLocalScale(params.Scale);
    auto& attached = object.AddComponent<PlayerAttachedObject>(params.Index, params.BoneIndex, *modelInfo);
    attached.Start(attached.ShowModel());
    return &attached;
}

PlayerAttachedObject::PlayerAttachedObject(int index, int boneIndex, const Definitions::ObjectDefinition& modelInfo)
    : m_Index(index),
      m_BoneIndex(boneIndex),
      m_ModelInfo(modelInfo),
      m_Handle(Assets::Load<Template>(modelInfo.PrefabAssetPath))
{}

Routine PlayerAttachedObject::ShowModel()
{
    const std::shared_ptr<Template> model = co_await m_Handle.Loaded();
    if (!model)
        co_return;
    SceneObject& copy = model->Instantiate(&Object());
    Utils::SetupPrefabInstance(copy, m_ModelInfo.Flags);
    Utils::RemoveColliders(copy);
}

void PlayerAttachedObject::StartEdit()
{
    Handle<PlayerAttachedObject>& edited = EditedObject();
    // An edit that the player has just finished is on its way out, and makes room like any other.
    if (edited && (edited.Get() != this || (m_Edit && m_Edit->IsDestroyed())))
        edited->StopEdit();
    edited = this;
    Start(ShowGizmo());
}

Routine PlayerAttachedObject::ShowGizmo()
{
    co_await Wait::NextFrame();
    if (EditedObject().Get() != this || m_Edit)
        co_return;
    m_Edit = &Object().AddComponent<EditObject>();
    m_EditEnd = m_Edit->OnEnded.Subscribe([this] { ForgetEdit(); });
}

void PlayerAttachedObject::StopEdit()
{
    if (m_Edit)
        m_Edit->Stop();
    ForgetEdit();
}

void PlayerAttachedObject::ForgetEdit()
{
    m_Edit.Reset();
    if (ILocalPlayer* const player = Object().GetComponentInParents<ILocalPlayer>();
        player && player->EditedAttachedObject().Get() == this)
        player->EditedAttachedObject().Reset();
}

} // namespace Quarro::Entities
