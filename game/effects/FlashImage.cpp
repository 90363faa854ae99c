/*
 * Drives the image's opacity from a single routine that serves both the one-off flash and the
 * loop. Every start goes through StartFlashRoutine, which stops the old routine first, so two
 * never write the opacity together. A generation number, raised at each stop, lets a routine find
 * out after calling its listeners that it is no longer the current one.
 */
#include "game/effects/FlashImage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/audio/AudioManager.h"

namespace bw::game {

void FlashImage::OnCreated() {
    _flashImage = object().Get<UiImage>();
    if (!_flashImage)
        Log::Warning("FlashImage on '" + object().name + "': no UiImage on its object; nothing will flash");
    // Authored values go through the setters once, so the properties hold their ranges.
    SetSecondsForOneFlash(_secondsForOneFlash);
    SetMinAlpha(_minAlpha);
    SetMaxAlpha(_maxAlpha);
    SetAlpha(_startingAlpha);
}

void FlashImage::OnActivated() {
    if (_loopOnEnable) StartFlashLoop();
}

// With _loopOnEnable set, every deactivation raises OnStop, even if the loop had already been
// stopped or replaced by a single flash.
void FlashImage::OnDeactivated() {
    if (_loopOnEnable) StopFlashLoop();
}

void FlashImage::OnFrame() {
    if (const Input* input = engine().GetSystem<Input>(); input && input->KeyDown(Key::O)) Flash();
}

void FlashImage::Flash() {
    // A refused start returns before the sound, so a flash of 0 s is silent as well as invisible.
    if (!StartFlashRoutine(false)) return;
    if (AudioManager* registry = AudioManager::Instance()) registry->PlaySound(SoundsID::flash);
}

void FlashImage::StartFlashLoop() {
    StartFlashRoutine(true);
}

void FlashImage::StopFlashLoop() {
    StopFlashRoutine();
    SetAlpha(_startingAlpha);
    OnStop.Raise();
}

bool FlashImage::StartFlashRoutine(bool endless) {
    // Tested before the stop, so a refused start leaves a running flash alone; it also keeps
    // FlashCycles from dividing by a half of 0.
    if (_secondsForOneFlash <= 0) return false;
    StopFlashRoutine();
    // The generation is read after StopFlashRoutine has raised it, so the new routine carries the
    // current number; taken earlier, it would count as replaced at its first check.
    _flashRoutine =
        StartRoutine(FlashCycles(_secondsForOneFlash, _minAlpha, _maxAlpha, endless, flashGeneration_));
    return true;
}

void FlashImage::StopFlashRoutine() {
    ++flashGeneration_;
    StopRoutine(_flashRoutine);
    _flashRoutine = {};
}

Routine FlashImage::FlashCycles(float seconds, float minAlpha, float maxAlpha, bool endless, int generation) {
    const float halfSeconds = seconds * 0.5f;
    // A listener may replace or stop this routine while it raises; the routine then sets nothing more.
    const auto replaced = [this, generation] { return generation != flashGeneration_; };
    do {
        OnCycleStart.Raise();
        if (replaced()) co_return;
        // With 2 s per flash and frames of 0.25 s, a rise from 0 to 1 sets 0, 0.25, 0.5, 0.75 and
        // 1. Uneven frames can step past the half and leave the last value short of the end.
        for (float t = 0; t <= halfSeconds; t += clock().DeltaTime()) {
            SetAlpha(minAlpha + std::clamp(t / halfSeconds, 0.0f, 1.0f) * (maxAlpha - minAlpha));
            co_await NextFrame{};
        }
        for (float t = 0; t <= halfSeconds; t += clock().DeltaTime()) {
            SetAlpha(maxAlpha + std::clamp(t / halfSeconds, 0.0f, 1.0f) * (minAlpha - maxAlpha));
            co_await NextFrame{};
        }
        OnCycleComplete.Raise();
        if (replaced()) co_return;
    } while (endless);
}

void FlashImage::SetAlpha(float alpha) {
    // Without an image the cycles still run and raise their notifications; only the opacity is
    // skipped.
    if (UiImage* image = _flashImage.Get()) image->SetOpacity(alpha);
}

void FlashImage::SetSecondsForOneFlash(float seconds) {
    _secondsForOneFlash = std::max(seconds, 0.0f);
}
void FlashImage::SetMinAlpha(float alpha) {
    _minAlpha = std::clamp(alpha, 0.0f, 1.0f);
}
void FlashImage::SetMaxAlpha(float alpha) {
    _maxAlpha = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace bw::game
