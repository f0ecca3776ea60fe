#pragma once

namespace Quarro::Vehicles {

/// A vehicle with an engine that the server switches on and off. Bicycles, trailers and trains have none.
class IEngine {
public:
    virtual ~IEngine() = default;

    virtual bool EngineState() const = 0;
    virtual void SetEngineState(bool running) = 0;
};

} // namespace Quarro::Vehicles
