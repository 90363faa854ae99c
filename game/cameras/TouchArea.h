#pragma once
// The showroom spinners listen to press and release on a touch area (a UI button) that the scene
// names; an empty area leaves the calls to code.
#include "engine/core/Handle.h"
#include "engine/ui/UiButton.h"

namespace bw::game {

template <class T>
void ListenToTouchArea(const Handle<UiButton>& area, T* owner, void (T::*down)(), void (T::*up)()) {
    if (!area) return;
    area->pressed.Attach(owner, down);
    area->released.Attach(owner, up);
}

template <class T>
void StopListeningToTouchArea(const Handle<UiButton>& area, T* owner, void (T::*down)(), void (T::*up)()) {
    if (!area) return;
    area->pressed.Detach(owner, down);
    area->released.Detach(owner, up);
}

}  // namespace bw::game
