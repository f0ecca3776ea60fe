#include "client/interface/tags/TagSightLines.h"

#include "client/interface/tags/ActorTags.h"
#include "engine/base/Log.h"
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
