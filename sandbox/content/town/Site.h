#pragma once

#include "sandbox/content/town/Layout.h"
#include "sandbox/content/town/MapPiece.h"

#include <map>
#include <string>

namespace Quarro::Sandbox {

class ContentSet;

/// The building site: turns pieces into map objects and records where their copies stand.
class Site {
public:
    /// Measures from a point of the town, turned with it, for as long as it lives.
    class [[nodiscard]] Origin {
    public:
        Origin(Site& site, Vec3 position, float yaw);
        ~Origin();
        Origin(const Origin&) = delete;
        Origin& operator=(const Origin&) = delete;

    private:
        Site& m_Site;
        Layout::Spot m_Previous;
    };

    explicit Site(ContentSet& content) : m_Content(content) {}

    Origin At(Vec3 position, float yaw = 0.0f) { return {*this, position, yaw}; }

    /// A piece that stands in one place only.
    void Place(const MapPiece& piece, Vec3 position = {}, float yaw = 0.0f);
    /// A copy of a shared piece, which is made when it is first asked for.
    void Place(MapPiece (*make)(), Vec3 position = {}, float yaw = 0.0f, float scale = 1.0f);
    void Place(MapPiece (*make)(int), int variant, Vec3 position, float yaw = 0.0f, float scale = 1.0f);

    /// The "inst" list of a placement file.
    const Json& Instances() const { return m_Instances; }

private:
    Layout::Spot ToTown(Vec3 position, float yaw) const;
    int Define(const MapPiece& piece);
    void AddInstance(int id, Vec3 position, float yaw, float scale);

    static constexpr int FirstId = 20000;

    ContentSet& m_Content;
    Layout::Spot m_Origin;
    int m_NextId = FirstId;
    std::map<MapPiece (*)(), int> m_SharedIds;
    std::map<MapPiece (*)(int), std::map<int, int>> m_VariantIds;
    Json m_Instances = Json::array();
};

/// Records a list of placed objects or water areas as a placement file of its own.
void AddPlacementFile(ContentSet& content, const std::string& name, const Json& placements);

} // namespace Quarro::Sandbox
