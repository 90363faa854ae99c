#pragma once
// The pictures of the local network's house ads, drawn procedurally so no ad art has to ship.
#include <memory>

#include "engine/core/math/Color.h"

namespace bw {

class Texture;

/// A `width` x `height` picture: a vertical gradient from `top` to `bottom` crossed by a light
/// diagonal band and framed by a dark border, so a banner reads as a banner on screen; painted
/// the first time its pixels are asked for.
std::shared_ptr<Texture> HouseAdPicture(int width, int height, Color top, Color bottom);

}  // namespace bw
