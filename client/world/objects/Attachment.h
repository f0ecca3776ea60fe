#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarro {

class MapObjectPlace;

/// Hangs the scene object of an attached map object on its vehicle or parent object, as soon as that has one. When the
/// parent goes and takes the scene object along, the map object is handed back to the stream to be loaded again.
class Attachment final : public Component {
public:
    explicit Attachment(std::weak_ptr<MapObjectPlace> mapObject) : m_MapObject(std::move(mapObject)) {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine Attach();

    std::weak_ptr<MapObjectPlace> m_MapObject;
};

} // namespace Quarro
