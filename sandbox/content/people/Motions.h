#pragma once

#include "sandbox/content/people/Motion.h"

/// The clips under "Assets/Animations/Common/", by theme.
namespace Quarro::Sandbox::People {

/// Standing, walking, running and crouching.
MotionList GroundMotions();
/// Jumping, falling and climbing.
MotionList AirMotions();
/// Swimming, diving and leaping from the water.
MotionList SwimMotions();
/// Being hit, and dying.
MotionList HurtMotions();
/// What a server may ask anyone to play.
MotionList GestureMotions();
/// Getting into a car, driving it and getting out.
MotionList CarMotions();
/// The same for two-wheelers and quads.
MotionList RiderMotions();

/// Low on bent knees, ready to move.
Pose Crouching();

} // namespace Quarro::Sandbox::People
