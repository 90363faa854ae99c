#pragma once
// Fading an interface object by its fading part: its canvas group (the whole branch), else its
// image, else its text. A missing object, or one with none of these, fades nothing.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace bw::game {

/// A fade over `seconds` (a tween that changes nothing when there is nothing to fade).
Tween FadeOf(const Handle<SceneObject>& object, float opacity, float seconds);
/// Sets the opacity at once.
void SetOpacityOf(const Handle<SceneObject>& object, float opacity);

}  // namespace bw::game
