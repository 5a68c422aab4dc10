#pragma once
// The arms view in words, for screen readers: where each arm points, in degrees from the
// plumb line as the start fields take them.

#include <QString>

namespace trindel::display {

// For arm 1's angle a1 and arm 2's angle a2 relative to arm 1 (radians from the horizontal,
// as drawArms takes them): "Arm 1 55°, arm 2 −20°". Each angle is rounded to a whole degree
// and told within −179°..180°, whichever turns the arm has made.
QString armsWords(double a1, double a2);

}  // namespace trindel::display
