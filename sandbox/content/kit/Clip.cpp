/*
 * Writes the skeleton's nodes before the animation, whose channels refer to them by index.
 */
#include "sandbox/content/kit/Clip.h"

#include "sandbox/content/kit/GlbWriter.h"

namespace Quarro::Sandbox {

FileBytes Clip::ToGlb(const Model& skeleton) const
{
    GlbWriter writer;
    writer.WriteTree(skeleton);
    writer.WriteAnimation(*this);
    return writer.Finish();
}

} // namespace Quarro::Sandbox
