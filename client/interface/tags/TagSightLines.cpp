#include "client/interface/tags/TagSightLines.h"

#include "client/interface/tags/ActorTags.h"
#include "engine/async/Jobs.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

/// Only scenery hides a tag; each ray's own layers stand in the batch's filter.
constexpr LayerMask Scenery = LayerMask::Of(Layer::Default);

/// With fewer, what the heads take stays in the cache from frame to frame, and the tags find them faster themselves.
constexpr std::size_t FewestHeadsInJobs = 256;
constexpr std::size_t HeadsPerJob = 64;

} // namespace

TagSightLines::TagSightLines() : m_Stage(FrameLoop::Get().OnAimIk.Subscribe([this] { CastAll(); })) {}

void TagSightLines::Watch(ActorTags& tag)
{
    tag.m_Watching.Join(m_Watched, tag);
}

void TagSightLines::OnLateUpdate()
{
    if (m_Watched.Members().size() < FewestHeadsInJobs)
        return;
    // A head is a bone of its own actor's rig, below the tag's object, and no actor lies below another's bones. So the
    // bones between a head and the object above the tag's belong to that one tag, and a job may work out their poses
    // once that object's is worked out here. What moves later in the frame is worked out again when it is read.
    m_Heads.clear();
    for (const ActorTags* tag : m_Watched.Members()) {
        const SceneObject* head = tag->HeadToMeasure();
        if (!head || !tag->m_OwnsHead)
            continue;
        if (const SceneObject* above = tag->Object().Parent())
            above->Anchor();
        m_Heads.push_back(head);
    }
    Jobs::ParallelFor(m_Heads.size(), HeadsPerJob, [this](std::size_t index) { m_Heads[index]->LocalToWorld(); });
}

void TagSightLines::Ask(ActorTags& tag, Vec3 from, Vec3 to)
{
    m_Tags.emplace_back(&tag);
    m_Rays.push_back({.Origin = from,
                      .Direction = to - from,
                      .Distance = glm::distance(from, to),
                      .Layers = Scenery,
                      .IgnoredObject = &tag.Object()});
}

void TagSightLines::CastAll()
{
    DropStale();
    if (m_Rays.empty())
        return;
    m_Hits.resize(m_Rays.size());
    const bool isCast = Guarded([this] { Physics::CastRays(m_Rays, m_Hits, {.HitTriggers = false}); });
    if (isCast)
        Answer();
    // A frame's requests end with it, whatever became of them, so that none is asked again.
    m_Tags.clear();
    m_Rays.clear();
}

void TagSightLines::DropStale()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Tags.size(); ++i) {
        const ActorTags* tag = m_Tags[i].Get();
        if (!tag || !tag->IsAwaitingSightLine())
            continue;
        m_Tags[kept] = m_Tags[i];
        m_Rays[kept] = m_Rays[i];
        ++kept;
    }
    m_Tags.resize(kept);
    m_Rays.resize(kept);
}

void TagSightLines::Answer()
{
    // Each answer is a boundary of its own, as each tag's late update was: one tag that fails leaves the rest shown.
    for (std::size_t i = 0; i < m_Tags.size(); ++i) {
        if (ActorTags* tag = m_Tags[i].Get(); tag && tag->IsAwaitingSightLine())
            Guarded([&] { tag->OnSightLine(m_Hits[i].Target != nullptr); });
    }
}

} // namespace Quarro
