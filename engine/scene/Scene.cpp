/*
 * Owns all scene objects and decides when their components start, run and die. Destruction has two
 * stages: last hooks run while the tree can still be reached, then memory is freed. Hooks may add,
 * mark or move things at any point, so the loops here take a list away before walking it, or check
 * again until nothing is left.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

namespace Quarro {

Scene::Scene()
    : m_Hooks{HookList(Hook::FixedUpdate, &Component::OnFixedUpdate),
              HookList(Hook::AfterStep, &Component::OnAfterStep), HookList(Hook::Update, &Component::OnUpdate),
              HookList(Hook::LateUpdate, &Component::OnLateUpdate)}
{}

Scene::~Scene()
{
    Clear();
}

std::vector<SceneObject*> Scene::Roots() const
{
    // Freeing swaps entries about, so the array's order means nothing; the serials give back the
    // order of adoption.
    std::map<std::uint64_t, SceneObject*> bySerial;
    for (const Entry& entry : m_Objects) {
        if (!entry.Object->Parent())
            bySerial.emplace(entry.Serial, entry.Object.get());
    }
    const auto roots = std::views::values(bySerial);
    return {roots.begin(), roots.end()};
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object)
{
    object->m_PlaceInScene = m_Objects.size();
    m_Objects.push_back({std::move(object), ++m_LastSerial});
    return *m_Objects.back().Object;
}

void Scene::Enlist(Component& component)
{
    // A component disabled before its first pass is listed again when enabled. The started flag
    // keeps `OnStart` from running twice.
    if (component.m_Traits.HasStart && !component.m_WasStarted)
        m_Unstarted.emplace_back(&component);
    for (HookList& list : m_Hooks)
        list.Add(component);
}

void Scene::Discharge(Component& component)
{
    for (HookList& list : m_Hooks)
        list.Remove(component);
}

void Scene::RunPass(Hook hook)
{
    StartNewComponents();
    m_Hooks[static_cast<std::size_t>(hook)].RunPass();
}

void Scene::StartNewComponents()
{
    while (!m_Unstarted.empty()) {
        for (const Handle<Component>& component : std::exchange(m_Unstarted, {})) {
            if (component && component->m_IsLive && !std::exchange(component->m_WasStarted, true))
                component->Call(&Component::OnStart);
        }
    }
}

void Scene::DestroyMarked()
{
    while (!m_MarkedComponents.empty() || !m_MarkedObjects.empty()) {
        for (const Handle<Component>& component : std::exchange(m_MarkedComponents, {})) {
            if (component) {
                component->Retire();
                Remove(*component);
            }
        }
        for (const Handle<SceneObject>& object : std::exchange(m_MarkedObjects, {})) {
            if (!object)
                continue;
            // A last hook may add to the tree, or rescue a part of it.
            while (RetireTree(*object)) {
            }
            object->Link(nullptr);
            Free(*object);
        }
    }
}

void Scene::Clear()
{
    // Last hooks may create objects, so one round may not be enough.
    while (!m_Objects.empty()) {
        const std::vector<SceneObject*> roots = Roots();
        for (SceneObject* root : std::views::reverse(roots))
            root->Destroy();
        DestroyMarked();
    }
}

void Scene::Remove(Component& component)
{
    auto& siblings = component.m_Object->m_Components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Held until the end of the function, so the component leaves the list and its object forgets
    // it before its destructor runs.
    const std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
    component.m_Object->Forget(component);
    removed->Untrack();
}

bool Scene::RetireTree(SceneObject& root)
{
    bool retiredAny = false;
    for (SceneObject* object : root.ListTree()) {
        // The size is read anew because a last hook may add components, and the walk leaves an
        // object that a hook has moved out of the tree.
        for (std::size_t index = 0; index < object->m_Components.size() && object->IsUnder(root); ++index)
            retiredAny |= object->m_Components[index]->Retire();
    }
    return retiredAny;
}

void Scene::Free(SceneObject& root)
{
    root.m_IsMarked = true;
    while (!root.m_Components.empty() || !root.m_Children.empty()) {
        if (!root.m_Components.empty()) {
            root.m_Components.back()->Retire();
            Remove(*root.m_Components.back());
        } else {
            SceneObject& child = *root.m_Children.back();
            // The child leaves the list first, since `Free` deletes it and the pointer would
            // dangle.
            root.m_Children.pop_back();
            Free(child);
        }
    }

    // The last entry fills the hole: freeing place 1 of 5 moves the object from place 4 to 1, and
    // its stored place must follow. The final pop deletes `root`.
    const std::size_t place = root.m_PlaceInScene;
    std::swap(m_Objects[place], m_Objects.back());
    m_Objects[place].Object->m_PlaceInScene = place;
    m_Objects.pop_back();
}

} // namespace Quarro
