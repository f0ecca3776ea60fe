#pragma once

#include "client/core/helpers/ComponentShell.h"
#include "engine/render/Light.h"

namespace Quarro {

/// A light that shines while it is switched on and not culled.
class LightShell : public ComponentShell {
public:
    explicit LightShell(Light& light) : ComponentShell(light) {}
};

} // namespace Quarro
