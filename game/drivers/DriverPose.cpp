/*
 * Poses a driver figure from scratch after each frame. OnAfterFrame reads the animator's
 * parameters, lets Sit, Walk or Dance fill a new Pose, lays Cheer over a dance, and hands the
 * result to Apply, which alone writes to the bones. Because the pose is new each time, a bone that
 * a state leaves out takes the Pose default instead of keeping last frame's angle.
 */
#include "game/drivers/DriverPose.h"

#include <algorithm>
#include <cmath>

#include "engine/character/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/NullRenderer.h"

namespace bw::game {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kDanceTempo = 2.2f;  // beats per second

// A sine between -1 and 1 whose phase is counted in whole turns. At 2.2 beats per second one cycle
// takes about 0.45 s, and with beats at 0.5 about 0.91 s; an offset of 0.25 runs a quarter cycle
// ahead.
float Wave(float seconds, float beats = 1, float offset = 0) {
    return std::sin(kTau * (seconds * kDanceTempo * beats + offset));
}

}  // namespace

// Euler degrees of every bone, and the hips' lift and sway.
struct DriverPose::Pose {
    Vec3 hips, chest, head, upperArmL, upperArmR, forearmL, forearmR, thighL, thighR, shinL, shinR;
    float lift = 0;  // metres, added to the hips' height
    float sway = 0;  // metres sideways
};

void DriverPose::Describe(FieldTable<DriverPose>& t) {
    t.Field("hips", &DriverPose::hips);
    t.Field("chest", &DriverPose::chest);
    t.Field("head", &DriverPose::head);
    t.Field("upperArmL", &DriverPose::upperArmL);
    t.Field("upperArmR", &DriverPose::upperArmR);
    t.Field("forearmL", &DriverPose::forearmL);
    t.Field("forearmR", &DriverPose::forearmR);
    t.Field("thighL", &DriverPose::thighL);
    t.Field("thighR", &DriverPose::thighR);
    t.Field("shinL", &DriverPose::shinL);
    t.Field("shinR", &DriverPose::shinR);
    t.Field("hipsHeightMetres", &DriverPose::hipsHeightMetres);
    t.Field("cheerWeight", &DriverPose::cheerWeight);
    t.Field("runForward", &DriverPose::runForward);
}

void DriverPose::OnCreated() {
    animator_ = object().Get<Animator>();
    // Layer indices start at 0, so the animator needs at least three layers for the cheer to
    // exist.
    if (animator_ && animator_->layerCount > kCheerLayer) animator_->SetLayerBlend(kCheerLayer, cheerWeight);
}

void DriverPose::OnAfterFrame() {
    const Animator* animator = animator_.Get();
    if (!animator) return;
    // Time advances in every state, and before the renderer check, so a dance picked up after
    // walking continues mid-beat instead of starting over.
    seconds_ += clock().DeltaTime();
    if (engine().GetSystem<NullRenderer>()) return;  // the bones carry only meshes: nobody sees them
    Pose pose;
    const float forward = animator->GetFloat(Animator::kForward);
    // Sitting wins over any leftover speed. Below it, a Forward within 0.05 of zero counts as
    // standing, so a damped value that is still fading out does not hold the figure in a tiny
    // walk.
    if (animator->GetBool("Sit")) {
        Sit(pose);
    } else if (std::fabs(forward) > 0.05f) {
        Walk(pose, forward, animator->WalkPhase());
    } else {
        Dance(pose, animator->GetInteger("Dance"), seconds_);
        // Must follow Dance, because it blends with the arm and head angles the dance has just
        // set.
        if (animator->layerCount > kCheerLayer) Cheer(pose, animator->LayerBlend(kCheerLayer), seconds_);
    }
    Apply(pose);
}

// Thighs forward, shins down, hands on the wheel.
void DriverPose::Sit(Pose& pose) const {
    // With the default height this puts the hips at 0.5 m instead of 0.95 m.
    pose.lift = -0.45f;
    pose.thighL = pose.thighR = {-85, 0, 0};
    pose.shinL = pose.shinR = {85, 0, 0};
    pose.upperArmL = pose.upperArmR = {-50, 0, 0};
    pose.forearmL = pose.forearmR = {-30, 0, 0};
}

void DriverPose::Walk(Pose& pose, float forward, float phase) const {
    // The share of running: 0 up to a Forward of 1, and 1 from runForward on. With runForward at
    // 1.8, a Forward of 1.4 gives 0.4 / 0.8 = 0.5 and a stride of 39 degrees. The floor of 0.1
    // prevents a division by zero when runForward is 1 or less.
    const float run = std::clamp((std::fabs(forward) - 1) / std::max(runForward - 1, 0.1f), 0.0f, 1.0f);
    const float stride = 28 + 22 * run;  // degrees of leg swing
    // At phase 0.25 the swing is 1: in a plain walk the left thigh goes to -28 degrees, the right
    // to 28, and only the left knee bends, by 20.
    const float swing = std::sin(kTau * phase);
    pose.thighL = {-stride * swing, 0, 0};
    pose.thighR = {stride * swing, 0, 0};
    pose.shinL = {(20 + 40 * run) * std::max(0.0f, swing), 0, 0};
    pose.shinR = {(20 + 40 * run) * std::max(0.0f, -swing), 0, 0};
    // Each arm swings against the leg of its own side, at four fifths of its angle.
    pose.upperArmL = {stride * 0.8f * swing, 0, 0};
    pose.upperArmR = {-stride * 0.8f * swing, 0, 0};
    pose.forearmL = pose.forearmR = {-20 - 50 * run, 0, 0};
    pose.chest = {4 + 12 * run, 0, 0};
    // The absolute value keeps the bob at or above standing height, at most 4 cm in a walk and 8
    // cm in a full run.
    pose.lift = 0.04f * std::fabs(std::sin(kTau * 2 * phase)) * (1 + run);
}

void DriverPose::Dance(Pose& pose, int dance, float seconds) const {
    switch (dance) {
        case 1:  // arms up, swaying
            // Both arms add the same wave to mirrored base angles, so they lean to the same side
            // together: the left between -35 and -5 degrees, the right between 5 and 35.
            pose.upperArmL = {-160, 0, -20 + 15 * Wave(seconds)};
            pose.upperArmR = {-160, 0, 20 + 15 * Wave(seconds)};
            pose.sway = 0.08f * Wave(seconds, 0.5f);
            pose.hips = {0, 0, 6 * Wave(seconds, 0.5f)};
            break;
        case 2:  // bouncing on the knees, fists pumping
            // The hips move between standing height and 12 cm below it. Knees and hips must share
            // one wave, or the feet would leave the ground while the body sinks.
            pose.lift = -0.06f * (1 + Wave(seconds));
            pose.thighL = pose.thighR = {-25 * (0.5f + 0.5f * Wave(seconds)), 0, 0};
            pose.shinL = pose.shinR = {45 * (0.5f + 0.5f * Wave(seconds)), 0, 0};
            pose.upperArmL = {-60 - 40 * Wave(seconds), 0, 0};
            pose.upperArmR = {-60 + 40 * Wave(seconds), 0, 0};
            pose.forearmL = pose.forearmR = {-70, 0, 0};
            break;
        case 3:  // twisting with the arms out
            pose.hips = {0, 25 * Wave(seconds, 0.5f), 0};
            // The chest turns against the hips that carry it: at full swing 25 - 35 leaves it 10
            // degrees to the other side.
            pose.chest = {0, -35 * Wave(seconds, 0.5f), 0};
            pose.upperArmL = {0, 0, -80};
            pose.upperArmR = {0, 0, 80};
            pose.forearmL = {0, 30 * Wave(seconds), 0};
            pose.forearmR = {0, -30 * Wave(seconds), 0};
            break;
        case 4:  // marching on the spot
            // Each leg uses one half of the wave and rests during the other, so the two lift in
            // turn.
            pose.thighL = {-35 * std::max(0.0f, Wave(seconds)), 0, 0};
            pose.thighR = {-35 * std::max(0.0f, -Wave(seconds)), 0, 0};
            pose.shinL = {50 * std::max(0.0f, Wave(seconds)), 0, 0};
            pose.shinR = {50 * std::max(0.0f, -Wave(seconds)), 0, 0};
            pose.upperArmL = {30 * Wave(seconds), 0, 0};
            pose.upperArmR = {-30 * Wave(seconds), 0, 0};
            break;
        default:
            break;  // standing
    }
}

void DriverPose::Cheer(Pose& pose, float weight, float seconds) const {
    if (weight <= 0) return;
    // The arm is blended but the head nod is added. At weight 0.5, an arm the dance holds at -60
    // degrees comes to -30 - 85 = -115; at weight 1 nothing of the dance's arm remains.
    pose.upperArmR = pose.upperArmR * (1 - weight) + Vec3{-170, 0, 10 * Wave(seconds, 2)} * weight;
    pose.head = pose.head + Vec3{12 * Wave(seconds, 1, 0.25f), 0, 0} * weight;
}

void DriverPose::Apply(const Pose& pose) {
    auto set = [](const Handle<Transform>& bone, Vec3 degrees) {
        if (Transform* t = bone.Get()) t->SetLocalEuler(degrees);
    };
    // The local x and z of the hips are overwritten each frame, so the figure has to be moved by
    // its root, not by this bone.
    if (Transform* t = hips.Get()) t->SetLocalPosition({pose.sway, hipsHeightMetres + pose.lift, 0});
    set(hips, pose.hips);
    set(chest, pose.chest);
    set(head, pose.head);
    set(upperArmL, pose.upperArmL);
    set(upperArmR, pose.upperArmR);
    set(forearmL, pose.forearmL);
    set(forearmR, pose.forearmR);
    set(thighL, pose.thighL);
    set(thighR, pose.thighR);
    set(shinL, pose.shinL);
    set(shinR, pose.shinR);
}

}  // namespace bw::game
