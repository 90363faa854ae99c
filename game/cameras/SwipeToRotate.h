#pragma once
// A drag spinner: while the touch area is held, the first finger turns the target about its own up
// axis at a fixed speed, the way decided only by which side of its starting point the finger is.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"

namespace bw::game {

class SwipeToRotate final : public Behaviour {
public:
    float rotatespeed = 10;       // degrees per second
    float _startingPosition = 0;  // working: pixels, the screen x where the finger came down
    Handle<SceneObject> targetToRotate;
    bool startRotate = false;    // working: the touch area is held
    Handle<UiButton> touchArea;  // press and release here call PointerDown and PointerUp; may be empty

    static void Describe(FieldTable<SwipeToRotate>& t) {
        t.Field("rotatespeed", &SwipeToRotate::rotatespeed);
        t.Field("targetToRotate", &SwipeToRotate::targetToRotate);
        t.Field("touchArea", &SwipeToRotate::touchArea);
        t.Method("PointerDown", &SwipeToRotate::PointerDown);
        t.Method("PointerUp", &SwipeToRotate::PointerUp);
    }

    void PointerDown() { startRotate = true; }
    void PointerUp() { startRotate = false; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Turn(float fingerX);
};

}  // namespace bw::game
