#pragma once
// Anything whose opacity a fade tween can drive: UI images, texts, canvas groups.
namespace bw {

/// A fade needs the target to also be a Behaviour (see Tweens::FadeTo), so the tween can hold it
/// by handle and end silently when it is destroyed.
class OpacityTarget {
public:
    virtual ~OpacityTarget() = default;
    /// 0 transparent .. 1 opaque.
    virtual float Opacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;
};

}  // namespace bw
