#pragma once
// A box's faces for Bullet's face clipping. Bullet derives them through a general convex-hull
// search and then sizes an inner box by up to 2,048 tests of eight corners against six planes,
// about a third of a millisecond a box. The hull search itself is cheap: its corners, in its own
// order, are kept, and the faces' vertex lists come from the first box whose hull listed its
// corners in the same order (Bullet's own answer for that box); the rest is worked out by the
// same arithmetic (PolyhedronFeatures.h). So every box gets what Bullet would give it, to the bit.
class btBoxShape;

namespace bw {

/// Gives `box` its faces (what btBoxShape::initializePolyhedralFeatures gives it).
void GiveBoxItsFaces(btBoxShape& box);

}  // namespace bw
