#pragma once

#include "sandbox/content/kit/Model.h"

/// The templates of the fleet.
namespace Quarro::Sandbox::VehicleModels {

Model Saloon();
Model Sports();
Model Truck();
Model Trailer();

Model Motorbike();
Model Bicycle();
Model Quad();

/// A fishing boat, an inflatable and a racer.
Model Reefer();
Model Dinghy();
Model Jetmax();

Model Helicopter();
Model Aeroplane();

} // namespace Quarro::Sandbox::VehicleModels
