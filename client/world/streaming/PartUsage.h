#pragma once

#include <optional>
#include <vector>

namespace Quarro {

struct WorldStreamTarget;

/// The targets that want one part of an item, and how far away each was when it was last measured.
class PartUsage {
public:
    /// These two tell whether the loading layer has changed.
    bool Add(const WorldStreamTarget& target, float distance);
    bool Remove(const WorldStreamTarget& target);

    /// The nearest target's distance in whole cells; none when the part is not wanted. Lower layers load first.
    std::optional<int> GetMinLoadingLayer() const;

private:
    struct User {
        const WorldStreamTarget* Target;
        float Distance;
    };

    std::vector<User> m_Targets;
};

} // namespace Quarro
