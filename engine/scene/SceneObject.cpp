/*
 * Keeps a tree of objects whose world poses are worked out only when read. A setter changes the
 * local pose and InvalidateWorldPose marks the poses below as stale; the next read has
 * ComputeWorldPose bring the parents up to date first. Below a stale object every pose is stale,
 * so marking stops at the first stale one, and m_HasFreshChild tells it whether to go down at all.
 * Activity is cached too, and refreshed from the top down.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Quarro {
namespace {

Vec3 DivideOrZero(const Vec3& value, const Vec3& divisor)
{
    // A divisor of nearly zero gives 0 instead of infinity or NaN: (4, 4, 4) by (2, 0, 1) is (2,
    // 0, 4).
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-9f ? a / b : 0.0f; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = Scene::Get().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.Link(parent);
    object.m_IsActive = !parent || parent->m_IsActive;
    return object;
}

void SceneObject::Destroy()
{
    if (!std::exchange(m_IsMarked, true))
        Scene::Get().m_MarkedObjects.emplace_back(this);
}

bool SceneObject::IsDestroyed() const
{
    // Destroy marks one object alone, so those below find out by asking upwards, and one moved out
    // of a marked tree no longer counts as destroyed.
    return m_IsMarked || (m_Parent && m_Parent->IsDestroyed());
}

void SceneObject::SetLayer(Layer layer)
{
    if (std::exchange(m_Layer, layer) != layer)
        TellLiveComponents(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active)
{
    m_IsActiveSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    const auto shouldBeActive = [](const SceneObject& object) {
        return object.m_IsActiveSelf && (!object.m_Parent || object.m_Parent->m_IsActive);
    };
    // What lies below depends on this state, so if it stays the same, nothing below changes
    // either.
    if (m_IsActive == shouldBeActive(*this))
        return;

    // The whole tree has its new state before the first hook looks at it.
    const std::vector<SceneObject*> tree = ListTree();
    // ListTree puts a parent before its children, so shouldBeActive reads the parent's new state.
    for (SceneObject* object : tree)
        object->m_IsActive = shouldBeActive(*object);
    for (SceneObject* object : tree) {
        // Goes by index and reads the size anew, since a hook may add components and move the
        // vector's storage.
        for (std::size_t index = 0; index < object->m_Components.size(); ++index)
            object->m_Components[index]->Refresh();
    }
}

SceneObject& SceneObject::Root()
{
    return m_Parent ? m_Parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    if (parent == m_Parent)
        return;
    // IsUnder also counts the object itself. A loop in the tree would make the walks to the root
    // endless.
    if (parent && parent->IsUnder(*this))
        throw std::logic_error("\"" + m_Name + "\" cannot be put below itself");

    if (keep == Keep::WorldPose) {
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = Scale();
        Link(parent);
        m_LocalPosition = parent ? parent->InverseTransformPoint(position) : position;
        m_LocalRotation = parent ? Math::Normalized(glm::conjugate(parent->Rotation()) * rotation) : rotation;
        // With a local scale of 1, Scale() gives what the new parents contribute: a world scale of
        // 6 below a parent of 2 becomes 6 / 2 = 3. ComputeWorldPose is called directly because the
        // reads above left the pose marked as up to date, and Scale() would use the old matrix.
        m_LocalScale = Vec3(1.0f);
        ComputeWorldPose();
        m_LocalScale = DivideOrZero(scale, Scale());
    } else {
        Link(parent);
    }

    // The matrix may still belong to the old parent or to the scale of 1, so it goes stale before
    // the hooks look.
    InvalidateWorldPose();
    for (SceneObject* object : ListTree())
        object->TellLiveComponents(&Component::OnParentChanged);
    RefreshActivity();
}

void SceneObject::Link(SceneObject* parent)
{
    if (m_Parent)
        m_Parent->m_Children.erase(this);
    m_Parent = parent;
    if (m_Parent)
        m_Parent->m_Children.push_back(this);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // For "Frames/rudder" this finds "Frames" and searches in it for "rudder". Of children with
    // the same name only the first is followed.
    const auto child = std::ranges::find(m_Children, path.substr(0, slash), &SceneObject::m_Name);
    if (child == m_Children.end())
        return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

SceneObject* SceneObject::FindInTree(std::string_view name, Inactive inactive)
{
    if (m_Name == name)
        return this;
    for (SceneObject* child : m_Children) {
        if (SceneObject* found = child->IsSearched(inactive) ? child->FindInTree(name, inactive) : nullptr)
            return found;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::ListTree()
{
    std::vector<SceneObject*> tree;
    ForEachInTree([&](SceneObject& object) { tree.push_back(&object); });
    return tree;
}

void SceneObject::SetLocalPosition(const Vec3& position)
{
    m_LocalPosition = position;
    InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(const Quat& rotation)
{
    SetLocalPose(m_LocalPosition, rotation);
}

void SceneObject::SetLocalScale(const Vec3& scale)
{
    m_LocalScale = scale;
    InvalidateWorldPose();
}

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation)
{
    // Stored before the position, whose setter tells the listeners, so that they see both changes
    // at once.
    m_LocalRotation = Math::Normalized(rotation);
    SetLocalPosition(position);
}

bool SceneObject::SetLocalPoseIfStale(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    if (!m_IsWorldPoseStale)
        return false;
    m_LocalPosition = position;
    m_LocalRotation = Math::Normalized(rotation);
    m_LocalScale = scale;
    return true;
}

Quat SceneObject::Rotation() const
{
    if (m_IsWorldPoseStale)
        ComputeWorldPose();
    return m_Rotation;
}

Vec3 SceneObject::Scale() const
{
    const Mat4& matrix = LocalToWorld();
    return {glm::dot(Vec3(matrix[0]), Right()), glm::dot(Vec3(matrix[1]), Up()), glm::dot(Vec3(matrix[2]), Forward())};
}

void SceneObject::SetPosition(const Vec3& position)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation)
{
    // The conjugate undoes the parent's unit rotation: 120 degrees in the world, below a parent
    // turned by 90 about the same axis, is 30 here.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

const Mat4& SceneObject::LocalToWorld() const
{
    if (m_IsWorldPoseStale)
        ComputeWorldPose();
    return m_LocalToWorld;
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const
{
    // Undoes the outermost transform first, level by level and without the matrix, so an axis
    // scaled to nothing can give 0. With position 10 and scale 2, 16 in the parent becomes (16 -
    // 10) / 2 = 3.
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void SceneObject::InvalidateWorldPose()
{
    if (std::exchange(m_IsWorldPoseStale, true))
        return;
    // The poses below go stale before this object's hooks run, or a hook could read an old one
    // there.
    if (std::exchange(m_HasFreshChild, false)) {
        for (SceneObject* child : m_Children)
            child->InvalidateWorldPose();
    }
    // Only the listeners are told, and once the last of them is, the rest of the components are not even looked at:
    // a hit box's bone reads its collider and not what rides with it.
    if (m_TransformListeners == 1) {
        if (m_FirstTransformListener->m_IsLive)
            m_FirstTransformListener->Call(&Component::OnTransformChanged);
        return;
    }
    int listenersLeft = m_TransformListeners;
    for (std::size_t index = 0; listenersLeft > 0 && index < m_Components.size(); ++index) {
        Component& component = *m_Components[index];
        if (!component.m_Traits.HasTransformHook)
            continue;
        --listenersLeft;
        if (component.m_IsLive)
            component.Call(&Component::OnTransformChanged);
    }
}

void SceneObject::ComputeWorldPose() const
{
    const Mat4 local = Math::Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    // LocalToWorld above has refreshed the parent's m_Rotation as well, so the field can be read
    // directly.
    m_Rotation = m_Parent ? m_Parent->m_Rotation * m_LocalRotation : m_LocalRotation;
    m_IsWorldPoseStale = false;
    // Read first, so that jobs below an anchor leave it alone.
    if (m_Parent && !m_Parent->m_HasFreshChild)
        m_Parent->m_HasFreshChild = true;
}

void SceneObject::Anchor() const
{
    LocalToWorld();
    // With the mark set beforehand, ComputeWorldPose in the children only reads it, so jobs can
    // share this object.
    m_HasFreshChild = true;
}

void SceneObject::Attach(std::unique_ptr<Component> component, const Component::Traits& traits)
{
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Object = this;
    added.m_Traits = traits;
    if (traits.HasTransformHook && m_TransformListeners++ == 0)
        m_FirstTransformListener = &added;
    added.Refresh();
}

void SceneObject::Forget(const Component& component)
{
    if (!component.m_Traits.HasTransformHook)
        return;
    --m_TransformListeners;
    if (&component != m_FirstTransformListener)
        return;
    // The component must have left m_Components by now, or the search would find it again.
    const auto next = std::ranges::find_if(
        m_Components, [](const std::unique_ptr<Component>& other) { return other->m_Traits.HasTransformHook; });
    m_FirstTransformListener = next == m_Components.end() ? nullptr : next->get();
}

void SceneObject::TellLiveComponents(void (Component::*hook)())
{
    for (std::size_t index = 0; index < m_Components.size(); ++index) {
        if (m_Components[index]->m_IsLive)
            m_Components[index]->Call(hook);
    }
}

} // namespace Quarro
