#pragma once
// A full-screen flash: the image of its object rises from a minimum opacity to a maximum and falls
// back, once per Flash() or over and over while a loop runs. The speed boosters flash the screen
// with it, and the key O flashes it by hand.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"

namespace bw {
class UiImage;
}

namespace bw::game {

class FlashImage final : public Behaviour {
public:
    /// Raised by StopFlashLoop() only; a flash replaced by a new one ends without a word.
    Notification<> OnStop;
    /// Raised when a rise begins and when a fall ends, once per cycle of a flash or a loop.
    Notification<> OnCycleStart;
    Notification<> OnCycleComplete;

    static void Describe(FieldTable<FlashImage>& t) {
        t.Field("_loopOnEnable", &FlashImage::_loopOnEnable);
        t.Field("_startingAlpha", &FlashImage::_startingAlpha);
        t.Field("_secondsForOneFlash", &FlashImage::_secondsForOneFlash);
        t.Field("_minAlpha", &FlashImage::_minAlpha);
        t.Field("_maxAlpha", &FlashImage::_maxAlpha);
        t.Method("Flash", &FlashImage::Flash);
        t.Method("StartFlashLoop", &FlashImage::StartFlashLoop);
        t.Method("StopFlashLoop", &FlashImage::StopFlashLoop);
    }

    /// Seconds of one flash, rise and fall together; never below 0.
    float SecondsForOneFlash() const { return _secondsForOneFlash; }
    /// The opacity range of a flash, each within 0..1.
    float MinAlpha() const { return _minAlpha; }
    float MaxAlpha() const { return _maxAlpha; }

    /// One flash with the flash sound, replacing any flash or loop that runs. The opacity stays
    /// where the fall leaves it (near MinAlpha). Nothing when a flash lasts 0 s.
    void Flash();
    /// Flashes without end and without sound, replacing any flash or loop that runs.
    void StartFlashLoop();
    /// Ends whatever runs, puts the resting opacity back and raises OnStop.
    void StopFlashLoop();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void SetSecondsForOneFlash(float seconds);
    void SetMinAlpha(float alpha);
    void SetMaxAlpha(float alpha);
    /// Replaces the running routine with a new one, unless a flash lasts 0 s; false then.
    bool StartFlashRoutine(bool endless);
    void StopFlashRoutine();
    /// One cycle (rise, then fall) or cycles without end; `generation` tells it when it was replaced.
    Routine FlashCycles(float seconds, float minAlpha, float maxAlpha, bool endless, int generation);
    void SetAlpha(float alpha);

    bool _loopOnEnable = false;     // loop while the object is active
    float _startingAlpha = 0;       // the resting opacity
    float _secondsForOneFlash = 2;  // rise and fall together
    float _minAlpha = 0, _maxAlpha = 1;

    RoutineHandle _flashRoutine;  // the running flash or loop
    Handle<UiImage> _flashImage;  // the image of this object, taken when it is created
    int flashGeneration_ = 0;     // counts every stop, so a replaced routine knows it
};

}  // namespace bw::game
