#pragma once

namespace Quarro::Sandbox {

class ContentSet;

/// The colours of the sky and the light through the day, and the weather.
void AddAmbience(ContentSet& content);
void AddClouds(ContentSet& content);

} // namespace Quarro::Sandbox
