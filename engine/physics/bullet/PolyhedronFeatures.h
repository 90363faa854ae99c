#pragma once
// What Bullet works out about a convex polyhedron from its vertices and its faces' vertex lists
// (btPolyhedralConvexShape::initializePolyhedralFeatures and btConvexPolyhedron::initialize): the
// faces' planes, the edge directions, the centre and the inner box that its face clipping uses.
// The same float operations in the same order give the same values to the bit; only the inner
// box's search differs, by testing a box's axis-aligned faces against two numbers per axis rather
// than eight corners against six planes, with the same answers.
class btConvexPolyhedron;

namespace bw {

/// Fills in everything but `m_vertices` and the faces' `m_indices`, which must be set.
void WorkOutPolyhedronFeatures(btConvexPolyhedron& polyhedron);

}  // namespace bw
