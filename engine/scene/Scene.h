#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Service.h"
#include "engine/scene/HookList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quarro {

class SceneObject;

/// Owns every scene object and runs the components' hooks. Objects without hooks cost a frame nothing.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    std::size_t ObjectCount() const { return m_Objects.size(); }
    /// The objects without a parent, oldest first.
    std::vector<SceneObject*> Roots() const;

    /// Starts the components that are new, then calls the hook on all that have it.
    void RunPass(Hook hook);

    /// Removes what has been marked for destruction, and whatever that marks in turn. Not to be called from a hook.
    void DestroyMarked();

    /// Destroys everything, newest first. Call it while the services that components use are still there.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    struct Entry {
        std::unique_ptr<SceneObject> Object;
        std::uint64_t Serial = 0;
    };

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    void Enlist(Component& component);
    void Discharge(Component& component);
    void StartNewComponents();

    static void Remove(Component& component);
    static bool RetireTree(SceneObject& root);
    void Free(SceneObject& root);

    std::vector<Entry> m_Objects;
    std::uint64_t m_LastSerial = 0;
    std::array<HookList, HookCount> m_Hooks;
    std::vector<Handle<Component>> m_Unstarted;
    std::vector<Handle<Component>> m_MarkedComponents;
    std::vector<Handle<SceneObject>> m_MarkedObjects;
};

} // namespace Quarro
