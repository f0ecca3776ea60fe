#pragma once

#include "engine/base/Handle.h"
#include "engine/ui/UiElement.h"

#include <utility>

namespace Quarro {

/// Takes an element out of its tree when it dies or is replaced. The tree may die first.
class OwnedElement {
public:
    OwnedElement() = default;
    explicit OwnedElement(UiElement& element) : m_Element(&element) {}
    OwnedElement(OwnedElement&& other) noexcept : m_Element(std::exchange(other.m_Element, nullptr)) {}

    OwnedElement& operator=(OwnedElement other) noexcept
    {
        std::swap(m_Element, other.m_Element);
        return *this;
    }

    ~OwnedElement()
    {
        if (UiElement* element = m_Element.Get())
            element->RemoveFromParent();
    }

    explicit operator bool() const { return static_cast<bool>(m_Element); }
    /// These throw when there is no element.
    UiElement* operator->() const { return &*m_Element; }
    UiElement& operator*() const { return *m_Element; }

private:
    Handle<UiElement> m_Element;
};

} // namespace Quarro
