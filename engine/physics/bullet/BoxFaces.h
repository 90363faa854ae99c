#pragma once
// A box's faces for Bullet's face clipping, worked out once per size. Bullet derives them from
// the box's corners through a general convex-hull search, about a third of a millisecond a box;
// a level holds dozens of boxes of a few sizes, and a level played again holds the same ones.
class btBoxShape;

namespace bw {

/// Gives `box` its faces (what btBoxShape::initializePolyhedralFeatures gives it), from the cache
/// when a box of the same size and margin has had them before.
void GiveBoxItsFaces(btBoxShape& box);

}  // namespace bw
