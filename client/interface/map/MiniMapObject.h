#pragma once

#include "client/interface/map/MapIconStyle.h"
#include "engine/async/Task.h"
#include "engine/ui/OwnedElement.h"

#include <string>

namespace Quarro {

class MiniMapBlock;

/// An icon on a `MiniMapBlock`, which must outlive it. The game itself makes none: its icons are the page's.
class MiniMapObject {
public:
    explicit MiniMapObject(const MiniMapBlock& block);

    Task<void> LoadImage(std::string assetPath);
    void SetPosition(const Vec3& position) { m_Position = position; }
    void SetIconStyle(MapIconStyle style) { m_Style = style; }

    /// Places it, upright, for a radar that is centred on `followed`.
    void Update(const Vec3& followed, float zoom);

    UiElement& Element() const { return *m_Element; }

private:
    const MiniMapBlock& m_Block;
    OwnedElement m_Element;
    MapIconStyle m_Style = MapIconStyle::Local;
    Vec3 m_Position;
};

} // namespace Quarro
