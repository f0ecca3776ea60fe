#pragma once

#include "sandbox/server/Feature.h"
#include "sandbox/server/Post.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace Quarro::Sandbox::Server {

using SceneryId = std::uint16_t;

struct SceneryObject {
    std::int32_t Model = 0;
    Vec3 Position;
    /// Degrees about x, y and z; the last is a heading.
    Vec3 Angles;
    /// With a parent, the position and the angles are relative to it.
    SceneryId Parent = NoId;
};

/// The objects, pickups and labels that the other features put up. Every client has all of them, whenever it joins.
class Scenery final : public Feature {
public:
    using Feature::Feature;

    /// The three kinds share one range of ids, which is ample: a player may own only a few things at a time.
    SceneryId AddObject(const SceneryObject& object);
    SceneryId AddPickup(std::int32_t model, const Vec3& position);
    SceneryId AddLabel(std::string_view text, const Vec3& position, float drawDistance);
    /// `NoId` is ignored.
    void Remove(SceneryId id);

    const SceneryObject& ObjectAt(SceneryId id) const { return m_Objects.at(id); }
    void Place(SceneryId id, const Vec3& position, const Vec3& angles);
    /// At `speed` metres a second. Whoever joins meanwhile finds it there already.
    void Move(SceneryId id, const Vec3& position, float speed);

    void OnJoin(Player& player) override;

private:
    struct Entry {
        Post Creation;
        Post Removal;
    };

    SceneryId FreeId() const;
    SceneryId Add(SceneryId id, Entry entry);
    Post CreationOf(SceneryId id) const;

    std::map<SceneryId, Entry> m_Entries;
    std::map<SceneryId, SceneryObject> m_Objects;
};

/// The ground that many metres in front of a player, who has to be on foot, and `degreesRight` off their heading.
Vec3 GroundAhead(const Player& player, float distance, float degreesRight = 0.0f);

} // namespace Quarro::Sandbox::Server
