#pragma once
// A fingerprint of where a level's run ended: the car's pose and motion, bit for bit, and the
// frames it took. The golden determinism check compares it with a committed value
// (docs/determinism.md), so any change to how a level plays out shows.
#include <cstdint>
#include <string>

namespace bw {
class SceneObject;
}  // namespace bw

namespace bw::game {

class CarStateHash {
public:
    /// FNV-1a over the car's world position, rotation, velocity and angular velocity (the float
    /// bits, zero for a car without a body) and the frame count.
    static std::uint64_t Of(const SceneObject& car, long frames);
    /// The hash as 16 hex digits.
    static std::string Text(std::uint64_t hash);
};

}  // namespace bw::game
