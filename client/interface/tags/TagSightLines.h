#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/physics/Queries.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {

class ActorTags;

/// Casts the sight lines of all the name tags of a frame as one batch on the workers. Each tag asks in its late update,
/// with the camera and the head where they are then; the batch runs right after the late update, at the start of the
/// aim stage, so that every tag has asked, and none has been destroyed or drawn yet. Each tag that is still waiting
/// then hears whether scenery stood in the way. It goes on the `UI` layer's object, beside the tag pool. Main thread.
class TagSightLines final : public Component, public Service<TagSightLines> {
public:
    /// Before the tags' late updates.
    static constexpr int HookOrder = -1;

    TagSightLines();

    /// The tags whose heads are worked out ahead of their late updates: the enabled ones, until they leave.
    void Watch(ActorTags& tag);

    /// A sight line from `from` to `to` through everything but the tag's own object, told to the tag this frame.
    void Ask(ActorTags& tag, Vec3 from, Vec3 to);

    /// Where each head is, by the workers, for a crowd. Each tag measures from its head, and by this point in the frame
    /// a crowd's bones have all moved, and are cold: one bone after another, each walk would wait on memory.
    void OnLateUpdate() override;

private:
    void CastAll();
    /// Only tags that still wait for their answer get one, and only their rays are cast.
    void DropStale();
    void Answer();

    Subscription m_Stage;
    Roster<ActorTags> m_Watched;
    std::vector<const SceneObject*> m_Heads;
    // Side by side, one entry per ray; kept for their memory.
    std::vector<Handle<ActorTags>> m_Tags;
    std::vector<Physics::RayCommand> m_Rays;
    std::vector<RayHit> m_Hits;
};

} // namespace Quarro
