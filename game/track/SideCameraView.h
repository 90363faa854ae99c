#pragma once
// A camera cue: any car entering asks the gameplay controller for a camera view, and the cue's
// sound plays. Acts on every entry.
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "game/cameras/CameraViewPosition.h"
#include "game/track/OnTrigger.h"

namespace bw::game {

class SideCameraView final : public OnTrigger {
public:
    Handle<AudioSource> triggerSound;  // may be empty
    CameraViewPosition camPosition = CameraViewPosition::FrontView;

    static void Describe(FieldTable<SideCameraView>& t) {
        DescribeTriggerType(t);
        t.Field("triggerSound", &SideCameraView::triggerSound);
        t.Field("camPosition", &SideCameraView::camPosition);
    }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
