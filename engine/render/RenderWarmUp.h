#pragma once
// A small scene holding every kind of drawing the renderer does, for warming it up: a software
// rasteriser builds a program's code for each combination of render states (blending, depth
// writes, the target's and textures' formats) the first time it draws with it, not when the
// program is linked, and that costs a first frame of a new kind of drawing tens of milliseconds
// per combination. Drawn once while the screen holds still, it leaves nothing to build later.
#include "engine/render/OverlayList.h"

namespace bw {

class Engine;
class SceneObject;

/// Under one new root object of `engine`'s active scene: the sun (casting shadows), fog, the sea,
/// two cameras with small viewports, one facing the sun and one facing away, and in front of each
/// a box of every kind of material (lit or unlit, textured or not, opaque or transparent) and
/// particles (blended and added).
SceneObject& BuildWarmUpScene(Engine& engine);
/// Overlay quads of each kind: plain, and textured with sides of powers of two or not.
void AddWarmUpOverlay(OverlayList& overlay);

}  // namespace bw
