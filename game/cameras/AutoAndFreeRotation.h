#pragma once
// The showroom spinner: the model turns on its own, and a horizontal swipe throws it into a fast
// spin (360 degrees per second) in the swipe's direction that settles back towards 30. With
// ignoreTimescale it runs on real time, so it keeps turning while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vec2.h"
#include "engine/ui/UiButton.h"
#include "game/cameras/Vector3andSpace.h"

namespace bw::game {

class AutoAndFreeRotation final : public Behaviour {
public:
    /// The one started last.
    static inline Handle<AutoAndFreeRotation> Instance;

    Handle<Transform> _transformtoRotate;  // working: its own transform
    Vec2 fingerDown, fingerUp;             // working: pixels, the swipe's end and start
    bool detectSwipeOnlyAfterRelease = false;
    float rotationSpeed = 50;    // degrees per second of the nudge a swipe gives while held
    float SWIPE_THRESHOLD = 20;  // pixels
    bool StartRotate = false;    // working: a finger holds the touch area
    bool autorotate = true;
    Vector3andSpace moveUnitsPerSecond;      // its space is also the space of every turn
    Vector3andSpace rotateDegreesPerSecond;  // only the value counts
    bool ignoreTimescale = false;
    double m_LastRealTime = 0;   // working: real seconds at the previous frame
    float lerpSpeed = 0;         // share of the gap to 30 degrees per second closed each frame
    Handle<UiButton> touchArea;  // press and release here call PointerDwon and PointerUp; may be empty

    static void Describe(FieldTable<AutoAndFreeRotation>& t) {
        t.Field("detectSwipeOnlyAfterRelease", &AutoAndFreeRotation::detectSwipeOnlyAfterRelease);
        t.Field("rotationSpeed", &AutoAndFreeRotation::rotationSpeed);
        t.Field("SWIPE_THRESHOLD", &AutoAndFreeRotation::SWIPE_THRESHOLD);
        t.Field("autorotate", &AutoAndFreeRotation::autorotate);
        t.Field("moveUnitsPerSecond", &AutoAndFreeRotation::moveUnitsPerSecond);
        t.Field("rotateDegreesPerSecond", &AutoAndFreeRotation::rotateDegreesPerSecond);
        t.Field("ignoreTimescale", &AutoAndFreeRotation::ignoreTimescale);
        t.Field("lerpSpeed", &AutoAndFreeRotation::lerpSpeed);
        t.Field("touchArea", &AutoAndFreeRotation::touchArea);
        t.Method("PointerDwon", &AutoAndFreeRotation::PointerDwon);
        t.Method("PointerUp", &AutoAndFreeRotation::PointerUp);
    }

    void PointerDwon();
    void PointerUp();

    bool IsFreeRotation() const { return _freeRotation; }
    int MoveDirection() const { return _moveDirection; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float StepSeconds();
    void Spin(float seconds);
    void ReadSwipes();
    void CheckSwipe();
    void Swiped(int direction);

    int _moveDirection = 1;  // 1 after a right swipe, -1 after a left one
    bool _freeRotation = false;
};

}  // namespace bw::game
