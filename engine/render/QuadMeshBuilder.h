#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace Quarro {

class Mesh;

/// Refills a mesh with quads that are rebuilt for each picture. The mesh is ready once the builder is gone.
class QuadMeshBuilder {
public:
    explicit QuadMeshBuilder(Mesh& mesh);
    ~QuadMeshBuilder();

    /// `right` and `up` reach from the centre to the edges, as seen from the front.
    void Add(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color,
             const Rect& region = {0.0f, 0.0f, 1.0f, 1.0f});

private:
    Mesh& m_Mesh;
};

} // namespace Quarro
