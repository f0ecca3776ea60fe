/*
 * Turns map pieces into numbered object definitions in a content set and gathers a JSON list of
 * their copies. Positions are given from the current origin; Origin guards replace it for a scope,
 * so builders can work in local coordinates and nest them. Shared pieces are built once per maker
 * function, or per function and variant, and later calls only add a copy.
 */
#include "sandbox/content/town/Site.h"

#include "sandbox/content/kit/ContentSet.h"

namespace Quarro::Sandbox {

namespace {

/// Rounds away the noise of single precision, which would triple the length of the file.
double Tidy(float value)
{
    return std::round(static_cast<double>(value) * 1e7) / 1e7;
}

// Rounds to three decimals; the result is still in metres, so 1.23456 becomes 1.235.
double Millimetres(float metres)
{
    return std::round(static_cast<double>(metres) * 1e3) / 1e3;
}

ObjectInfo InfoOf(PieceKind kind, int id)
{
    if (kind == PieceKind::Prop)
        return {.Id = id, .Category = "Town", .DrawDistance = 90, .CollisionDistance = 130};
    const int collisionDistance = kind == PieceKind::Ground ? 350 : 250;
    return {.Id = id, .Category = "Town", .DrawDistance = 220, .CollisionDistance = collisionDistance};
}

} // namespace

// The old origin is saved before the body replaces it. ToTown still measures from the old one, so
// nested origins add up.
Site::Origin::Origin(Site& site, Vec3 position, float yaw) : m_Site(site), m_Previous(site.m_Origin)
{
    site.m_Origin = site.ToTown(position, yaw);
}

Site::Origin::~Origin()
{
    // Nested origins must end in reverse order, as scopes do, or a stale one is restored.
    m_Site.m_Origin = m_Previous;
}

void Site::Place(const MapPiece& piece, Vec3 position, float yaw)
{
    AddInstance(Define(piece), position, yaw, 1.0f);
}

void Site::Place(MapPiece (*make)(), Vec3 position, float yaw, float scale)
{
    // A new key starts as 0, which no piece can have, since ids begin at 20000.
    int& id = m_SharedIds[make];
    if (id == 0)
        id = Define(make());
    AddInstance(id, position, yaw, scale);
}

void Site::Place(MapPiece (*make)(int), int variant, Vec3 position, float yaw, float scale)
{
    int& id = m_VariantIds[make][variant];
    if (id == 0) {
        MapPiece piece = make(variant);
        // Keeps names apart: variant 1 of "tree" becomes "tree_1".
        piece.Name += "_" + std::to_string(variant);
        id = Define(piece);
    }
    AddInstance(id, position, yaw, scale);
}

Layout::Spot Site::ToTown(Vec3 position, float yaw) const
{
    return {m_Origin.Position + Math::FromEuler(0, m_Origin.Yaw, 0) * position, m_Origin.Yaw + yaw};
}

int Site::Define(const MapPiece& piece)
{
    // The definition and the returned id must agree, so the counter moves on only afterwards.
    m_Content.AddObject(InfoOf(piece.Kind, m_NextId), piece.ToModel(), piece.ToCollision());
    return m_NextId++;
}

void Site::AddInstance(int id, Vec3 position, float yaw, float scale)
{
    const Layout::Spot spot = ToTown(position, yaw);
    const Quat rotation = Math::FromEuler(0, spot.Yaw, 0);
    Json instance{{"id", id},
                  {"interior", 0},
                  {"x", Millimetres(spot.Position.x)},
                  {"y", Millimetres(spot.Position.y)},
                  {"z", Millimetres(spot.Position.z)},
                  {"rx", 0},
                  {"ry", Tidy(rotation.y)},
                  {"rz", 0},
                  {"rw", Tidy(rotation.w)}};
    if (scale != 1.0f)
        instance["scale"] = {{"x", Millimetres(scale)}, {"y", Millimetres(scale)}, {"z", Millimetres(scale)}};
    m_Instances.push_back(std::move(instance));
}

void AddPlacementFile(ContentSet& content, const std::string& name, const Json& placements)
{
    content.AddJson("Assets/Data/Placements/" + name + ".json", placements);
    content.AddJson("Assets/Data/Main.json", {{"placements", Json::array({name})}});
}

} // namespace Quarro::Sandbox
