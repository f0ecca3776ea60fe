/*
 * Works on an object's tree: the list gains only the direct children, after what it already holds,
 * while the layer is set all the way down.
 */
#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Quarro::TransformEx {

inline void AddChildrensToList(const SceneObject& object, std::vector<SceneObject*>& list)
{
    list.insert(list.end(), object.Children().begin(), object.Children().end());
}

inline void SetLayerRecursive(SceneObject& object, Layer layer)
{
    object.ForEachInTree([layer](SceneObject& each) { each.SetLayer(layer); });
}

} // namespace Quarro::TransformEx
