#pragma once

#include "client/vehicles/ships/input/MobileInputButton.h"
#include "client/vehicles/ships/input/ShipInputProvider.h"

#include <functional>

namespace Brinecraft::Keelworks::ShipController {

/// A ship's controls on sliders and buttons of their own. One that is not set rests.
/// The game makes none: the page's on-screen controls press keys and push sticks instead.
class MobileShipInputProvider final : public ShipInputProvider {
public:
    /// Reads where a slider stands now.
    using Slider = std::function<float()>;
    using Button = Quarro::Handle<Common::Input::MobileInputButton>;

    Slider steeringSlider;
    Slider throttleSlider;
    Slider throttleSlider2;
    Slider throttleSlider3;
    Slider throttleSlider4;
    Slider sternThrusterSlider;
    Slider bowThrusterSlider;
    Slider submarineDepthSlider;
    Button engineStartStopButton;
    Button anchorButton;
    Button changeCameraButton;
    Button changeShipButton;

    float Steering() const override { return ValueOf(steeringSlider); }
    float Throttle() const override { return ValueOf(throttleSlider); }
    float Throttle2() const override { return ValueOf(throttleSlider2); }
    float Throttle3() const override { return ValueOf(throttleSlider3); }
    float Throttle4() const override { return ValueOf(throttleSlider4); }
    float SternThruster() const override { return ValueOf(sternThrusterSlider); }
    float BowThruster() const override { return ValueOf(bowThrusterSlider); }
    float SubmarineDepth() const override { return ValueOf(submarineDepthSlider); }
    bool EngineStartStop() const override { return WasClicked(engineStartStopButton); }
    bool Anchor() const override { return WasClicked(anchorButton); }

private:
    static float ValueOf(const Slider& slider) { return slider ? slider() : 0.0f; }
    static bool WasClicked(const Button& button) { return button && button->hasBeenClicked; }
};

} // namespace Brinecraft::Keelworks::ShipController
