#pragma once

#include "engine/assets/Resource.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quarro::Gl {

/// The renderer's own copy of each resource of one kind. A resource may die on any thread, and after the renderer, so
/// it only leaves word of its death; the copy goes at the next `Collect`.
template <class Copy>
class ResourceCopies {
public:
    /// Made on first use.
    Copy& For(const Resource& resource)
    {
        const auto* link = static_cast<const Link*>(resource.Attached());
        if (link && link->Deaths == m_Deaths)
            return *link->Target;

        Copy& copy = m_Copies[resource.Id()];
        resource.Attach(std::make_unique<Link>(m_Deaths, resource.Id(), copy));
        return copy;
    }

    void Collect()
    {
        const std::scoped_lock lock(m_Deaths->Mutex);
        for (const std::uint64_t id : std::exchange(m_Deaths->Ids, {}))
            m_Copies.erase(id);
    }

    std::unordered_map<std::uint64_t, Copy>& All() { return m_Copies; }

private:
    struct DeathList {
        std::mutex Mutex;
        std::vector<std::uint64_t> Ids;
    };

    struct Link final : Resource::Attachment {
        Link(std::shared_ptr<DeathList> deaths, std::uint64_t id, Copy& target)
            : Deaths(std::move(deaths)), Id(id), Target(&target)
        {}

        ~Link() override
        {
            const std::scoped_lock lock(Deaths->Mutex);
            Deaths->Ids.push_back(Id);
        }

        std::shared_ptr<DeathList> Deaths;
        std::uint64_t Id;
        Copy* Target;
    };

    std::unordered_map<std::uint64_t, Copy> m_Copies;
    std::shared_ptr<DeathList> m_Deaths = std::make_shared<DeathList>();
};

} // namespace Quarro::Gl
