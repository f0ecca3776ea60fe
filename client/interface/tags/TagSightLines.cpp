#include "client/interface/tags/TagSightLines.h"

#include "client/interface/tags/ActorTags.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

/// Only scenery hides a tag; each ray's own layers stand in the batch's filter.
constexpr LayerMask Scenery = LayerMask::Of(Layer::Default);

} // namespace

TagSightLines::TagSightLines() : m_Stage(FrameLoop::Get().OnAimIk.Subscribe([this] { CastAll(); })) {}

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
    Physics::CastRays(m_Rays, m_Hits, {.HitTriggers = false});
    Answer();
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
    // Each tag takes one answer: a batch that failed may have left an old request of it in the list.
    for (std::size_t i = 0; i < m_Tags.size(); ++i) {
        if (m_Tags[i]->IsAwaitingSightLine())
            m_Tags[i]->OnSightLine(m_Hits[i].Target != nullptr);
    }
}

} // namespace Quarro
