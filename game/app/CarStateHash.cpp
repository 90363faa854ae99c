/*
 * Folds a car's position, rotation, velocities and frame count into one 64-bit number, which Text
 * writes as hex. The raw bytes of the floats go in, so even the sign of a zero counts, and the
 * order of the Add calls is part of the result.
 */
#include "game/app/CarStateHash.h"

#include <cstdio>
#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace bw::game {
namespace {

class Fnv1a {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    void Add(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Add(&bits, sizeof bits);
    }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t CarStateHash::Of(const SceneObject& car, long frames) {
    Fnv1a hash;
    const Transform& transform = car.transform();
    hash.Add(transform.Position());
    const Quat rotation = transform.Rotation();
    hash.Add(rotation.x);
    hash.Add(rotation.y);
    hash.Add(rotation.z);
    hash.Add(rotation.w);
    const RigidBody* body = car.Get<RigidBody>();
    // A car without a body hashes as one at rest.
    hash.Add(body ? body->VelocityMetresPerSecond() : Vec3{});
    hash.Add(body ? body->AngularVelocityRadiansPerSecond() : Vec3{});
    // Widened to 64 bits because long is four bytes on some platforms and eight on others.
    const std::int64_t frameCount = frames;
    hash.Add(&frameCount, sizeof frameCount);
    return hash.Value();
}

std::string CarStateHash::Text(std::uint64_t hash) {
    // Sixteen zero-padded digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace bw::game
