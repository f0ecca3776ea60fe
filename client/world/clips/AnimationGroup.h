#pragma once

#include "engine/animation/BoundClip.h"
#include "engine/assets/AssetHandle.h"
#include "engine/async/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// Clips by index that are loaded for their first user and released after their last. Main thread.
class AnimationGroup {
public:
    /// `path` is a common clip's name. Throws when the index is taken.
    void RegistrationAnimation(int index, std::string_view path);

    /// Takes a reference at once, and completes when every clip is there, whoever began loading them.
    /// It fails when a clip does; the reference is to be released all the same.
    Task<void> Load();
    /// Does nothing when there is no reference.
    void Release();

    /// Null when the index has no clip, or it is not loaded.
    ClipRef GetAnimationClip(int index) const;

private:
    struct AnimationData {
        int Index = 0;
        std::string Path;
        AssetHandle<AnimationClip> Handle;
    };

    std::vector<AnimationData> m_Animations;
    int m_References = 0;
};

} // namespace Quarro
