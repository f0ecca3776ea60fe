#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro {

/// Plays a sheet of pictures on the main texture of the drawable on its object, over and over at a steady rate.
/// The sheet is a grid of equal tiles, shown one at a time row by row from the top left. Every material slot of the
/// drawable gets a copy of its own (`Drawable::OwnMaterial`), so that objects which share a sheet play it each at
/// their own time and are still drawn together. Main thread; the materials change only when another tile is due.
class TextureSheetAnimator : public Component {
public:
    struct Sheet {
        int Columns = 1;
        int Rows = 1;
        float FramesPerSecond = 30.0f;
    };

    TextureSheetAnimator() = default;
    explicit TextureSheetAnimator(const Sheet& sheet);

    const Sheet& Settings() const { return m_Sheet; }
    /// The tile shown `seconds` after the start, counted from 0 at the top left.
    int FrameAt(double seconds) const;
    /// The scale and offset of texture coordinates that show that tile, as `MaterialNames::MainTextureTile` holds
    /// them.
    Vec4 TileOf(int frame) const;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Show(int frame);

    Sheet m_Sheet;
    /// Scaled time since it was added, while it was enabled.
    double m_Seconds = 0.0;
    /// The tile that its materials hold; -1 before the first.
    int m_Frame = -1;
};

} // namespace Quarro
