#pragma once

#include "sandbox/content/kit/Clip.h"
#include "sandbox/content/kit/FileBytes.h"
#include "sandbox/content/kit/Model.h"

#include <span>
#include <string_view>

namespace Quarro::Sandbox {

/// Writes one binary glTF 2.0 file. glTF is right-handed and its colours are linear, so x is mirrored and colours are
/// converted on the way out; extras are written as they are.
class GlbWriter {
public:
    GlbWriter();

    /// The nodes' names, poses and family; comes first.
    void WriteTree(const Model& model);
    /// Meshes, materials, skins and the nodes' extras.
    void WriteMeshes(const Model& model);
    void WriteAnimation(const Clip& clip);
    FileBytes Finish();

private:
    Json Primitive(const Model& model, const MeshSurface& surface, bool skinned);
    int WriteMaterial(const ModelMaterial& material);
    int WriteSkin(const Model& model, NodeId node);
    Json WriteTexture(const FileBytes& png);
    int WriteView(std::string_view bytes);
    /// `Value` is one whole element, made of `componentType` numbers.
    template <typename Value>
    int WriteAccessor(const std::vector<Value>& values, int componentType, const char* type);
    int Append(const char* list, Json item);

    Json m_Document;
    FileBytes m_Buffer;
};

} // namespace Quarro::Sandbox
