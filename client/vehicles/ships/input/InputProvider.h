#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Brinecraft::Common::Input {

/// A source of controls. Each is listed for as long as it exists. Main thread only.
class InputProvider : public Quarro::Component {
public:
    static const std::vector<InputProvider*>& Instances() { return s_Instances; }

    void OnCreate() override { s_Instances.push_back(this); }
    void OnDestroy() override { std::erase(s_Instances, this); }

private:
    static inline constinit std::vector<InputProvider*> s_Instances;
};

} // namespace Brinecraft::Common::Input
