#pragma once

namespace Quarro {

class SceneObject;
class Template;

/// Gives a ped's model the skin and proportions of another, in place: whatever hangs on its bones or plays on them
/// stays. Bones are matched by name, and those without a match are left alone.
void SwapModel(SceneObject& ped, const Template& model);

} // namespace Quarro
