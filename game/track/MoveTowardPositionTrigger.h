#pragma once
// The launch towards the finish: the first time the player's car enters, it is thrown straight at
// movePoint at `magnitude` metres per second and the finish camera takes over the view. Later
// entries do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerListener.h"

namespace bw::game {

class MoveTowardPositionTrigger final : public Behaviour, public TriggerListener {
public:
    Handle<Transform> movePoint;       // where the car is thrown to
    float magnitude = 45;              // m/s
    bool oncetriggerd = false;         // set by the first launch
    Handle<SceneObject> finishCamera;  // authored inactive; shown by the launch

    static void Describe(FieldTable<MoveTowardPositionTrigger>& t) {
        t.Field("movePoint", &MoveTowardPositionTrigger::movePoint);
        t.Field("magnitude", &MoveTowardPositionTrigger::magnitude);
        t.Field("oncetriggerd", &MoveTowardPositionTrigger::oncetriggerd);
        t.Field("finishCamera", &MoveTowardPositionTrigger::finishCamera);
    }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
