#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Quarro {

/// What meshes, textures and materials share: an identity, a change counter and room for the renderer's copy.
/// One may be built on any thread; once it is in the scene it belongs to the main thread.
class Resource {
public:
    /// The renderer's own data for a resource. It dies with the resource, which may be on a worker thread.
    struct Attachment {
        virtual ~Attachment() = default;
    };

    Resource();
    /// A copy is a new resource: it has its own id and no attachment.
    Resource(const Resource& other);
    Resource& operator=(const Resource&) = delete;
    virtual ~Resource() = default;

    /// Never given twice in one run.
    std::uint64_t Id() const { return m_Id; }

    /// Starts at 1 and grows with every change.
    std::uint32_t Revision() const { return m_Revision; }
    /// Call after changing public fields of a resource that may have been drawn already.
    void MarkChanged() { ++m_Revision; }

    Attachment* Attached() const { return m_Attachment.get(); }
    void Attach(std::unique_ptr<Attachment> attachment) const { m_Attachment = std::move(attachment); }

    std::string Name;

private:
    std::uint64_t m_Id;
    std::uint32_t m_Revision = 1;
    mutable std::unique_ptr<Attachment> m_Attachment;
};

} // namespace Quarro
