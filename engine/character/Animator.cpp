/*
 * Turns the kForward and kTurn values into a movement and a turn each frame, and keeps a blend
 * weight per layer. OnCreated repairs the tuning first, so later code can divide by strideLength
 * and count on at least one layer. OnAfterFrame stores the step, then either applies it to the
 * object or raises rootStepped for listeners.
 */
#include "engine/character/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace bw {

std::string Animator::OwnerName() const {
    return "Animator on '" + object().name + "'";
}

void Animator::OnCreated() {
    // Tuning from a document is checked once; bad values fall back to the defaults.
    const Animator defaults;
    auto keep = [this](auto& value, auto fallback, bool usable, const char* name) {
        if (usable) return;
        Log::Warning(OwnerName() + ": " + name + " " + std::to_string(value) + " cannot be used, using " +
                     std::to_string(fallback));
        value = fallback;
    };
    keep(walkSpeed, defaults.walkSpeed, std::isfinite(walkSpeed) && walkSpeed >= 0, "walkSpeed");
    // A negative turn speed passes and reverses the turn.
    keep(turnSpeedDegrees, defaults.turnSpeedDegrees, std::isfinite(turnSpeedDegrees), "turnSpeedDegrees");
    keep(strideLength, defaults.strideLength, std::isfinite(strideLength) && strideLength > 0,
         "strideLength");
    keep(layerCount, defaults.layerCount, layerCount >= 1, "layerCount");
}

bool Animator::IsLayer(int layerIndex) const {
    if (layerIndex >= 0 && layerIndex < layerCount) return true;
    Log::Error(OwnerName() + ": no layer " + std::to_string(layerIndex) + " (it has " +
               std::to_string(layerCount) + ")");
    return false;
}

void Animator::SetLayerBlend(int layerIndex, float weight) {
    if (!IsLayer(layerIndex)) return;
    // Checked before the clamp, which would let NaN through.
    if (!std::isfinite(weight)) {
        Log::Error(OwnerName() + ": layer " + std::to_string(layerIndex) + " cannot weigh " +
                   std::to_string(weight));
        return;
    }
    // Weights are stored from the first call on; until then LayerBlend answers with the same
    // defaults. Setting layer 2 first therefore leaves layer 0 at 1 and layer 1 at 0.
    if (layerBlends_.size() < size_t(layerCount)) {
        const size_t had = layerBlends_.size();
        layerBlends_.resize(size_t(layerCount), 0.0f);
        if (had == 0) layerBlends_[0] = 1.0f;
    }
    layerBlends_[size_t(layerIndex)] = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::LayerBlend(int layerIndex) const {
    if (!IsLayer(layerIndex)) return 0;
    if (size_t(layerIndex) < layerBlends_.size()) return layerBlends_[size_t(layerIndex)];
    return layerIndex == 0 ? 1.0f : 0.0f;
}

void Animator::OnAfterFrame() {
    const float seconds = clock().DeltaTime();
    const float metres = GetFloat(kForward) * walkSpeed * seconds;
    const float turnDegrees = GetFloat(kTurn) * turnSpeedDegrees * seconds;

    // The walk goes along the ground, wherever the figure leans.
    Vec3 heading = transform().Forward();
    heading.y = 0;
    stepMovement_ = heading.Normalized() * metres;
    stepTurn_ = Quat::AngleAxis(turnDegrees, Vec3::Up());
    // Keeps the fraction of a stride: 0.3 m at a stride of 1.5 m takes 0.9 to 0.1. Walking
    // backwards can give a negative remainder, so -0.2 becomes 0.8.
    walkPhase_ = std::fmod(walkPhase_ + metres / strideLength, 1.0f);
    if (walkPhase_ < 0) walkPhase_ += 1.0f;

    if (!drivesObject) {
        if (rootStepped.HasListeners()) rootStepped.Raise();
        return;
    }
    // The movement follows the heading from before this frame's turn.
    transform().Translate(stepMovement_);
    transform().SetRotation(stepTurn_ * transform().Rotation());
}

void Animator::OnDeactivated() {
    // Clears the last step so it cannot be read again as movement while inactive; walkPhase_ is
    // kept.
    stepMovement_ = Vec3::Zero();
    stepTurn_ = Quat::Identity();
}

}  // namespace bw
