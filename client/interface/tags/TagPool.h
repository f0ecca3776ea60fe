#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Component.h"
#include "engine/ui/OwnedElement.h"
#include "engine/ui/UiTemplate.h"

#include <vector>

namespace Quarro {

/// Keeps the elements of name tags that have gone, hidden in the `UI` tree, for the actors that stream in next.
class TagPool final : public Component, public Service<TagPool> {
public:
    static constexpr std::size_t MaxKept = 256;

    TagPool();

    /// A copy of the template, not displayed. One that was used before still has its last texts and colours.
    OwnedElement Take();
    void Return(OwnedElement element);

private:
    UiTemplate m_Template;
    std::vector<OwnedElement> m_Kept;
};

} // namespace Quarro
