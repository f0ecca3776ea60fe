#pragma once

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <vector>

/// General helpers. The game's own are here; the rest of the set is in general/, one file for each group.
namespace Quarro::F {

/// Logs a failure in place of passing it on.
template <class Action>
void RunExceptionSafe(Action&& action) noexcept
{
    Guarded(std::forward<Action>(action));
}

/// One that is marked for destruction does not count.
template <class T>
T& GetOrAddComponent(SceneObject& object)
{
    for (T* component : object.GetComponents<T>()) {
        if (!component->IsDestroyed())
            return *component;
    }
    return object.AddComponent<T>();
}

/// -1 when no element matches.
template <class Sequence, class Predicate>
int FindIndex(const Sequence& sequence, Predicate matches)
{
    const auto found = std::ranges::find_if(sequence, matches);
    return found == std::ranges::end(sequence) ? -1
                                               : static_cast<int>(std::distance(std::ranges::begin(sequence), found));
}

template <class Sequence, class T>
int IndexOf(const Sequence& sequence, const T& value)
{
    return FindIndex(sequence, [&](const auto& element) { return element == value; });
}

/// True when the item was appended.
template <class T>
bool AddIfNotPresent(std::vector<T>& list, const std::type_identity_t<T>& item)
{
    if (IndexOf(list, item) >= 0)
        return false;
    list.push_back(item);
    return true;
}

} // namespace Quarro::F
