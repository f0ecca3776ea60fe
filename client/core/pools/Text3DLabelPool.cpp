/*
 * Keeps each of the server's text labels as a scene object of its own under one common parent, and
 * has a timer go through the registered labels to update their distances.
 */
#include "client/core/pools/Text3DLabelPool.h"

#include "client/interface/ui/UI.h"
#include "client/world/markers/Text3DLabel.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quarro::Global::Pooling {
namespace {

constexpr float DistancePassSeconds = 0.2f;

} // namespace

// Without a UI the parent gets a null transform instead of the UI's.
Text3DLabelPool::Text3DLabelPool()
    : m_Parent(&SceneObject::Create("3DTextLabels", UI::Find() ? &UI::Transform() : nullptr)),
      m_DistancePass(DistancePassSeconds, [this] { UpdateDistances(); })
{}

void Text3DLabelPool::Create(const CreateText3DParams& createParams)
{
    SceneObject& object = SceneObject::Create(fmt::format("3DTextLabel {}", createParams.ID), m_Parent.Get());
    auto& label = object.AddComponent<Entities::Text3DLabel>();
    Register(createParams.ID, &label);
    label.Setup(createParams);
}

void Text3DLabelPool::UpdateDistances() const
{
    for (const auto& [id, label] : Items())
        label->UpdateDistance();
}

void Text3DLabelPool::OnItemRemoved(int /*id*/, const Handle<Entities::Text3DLabel>& label)
{
    // An empty handle leads to no label, and so to no object to destroy.
    if (label)
        label->Object().Destroy();
}

} // namespace Quarro::Global::Pooling
