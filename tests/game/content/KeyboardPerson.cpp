/*
 * Drives a car along a route with the arrow keys: each look sets all four keys afresh, and only
 * changes reach the input.
 */
#include "tests/game/content/KeyboardPerson.h"

#include <algorithm>

namespace bw::game::test {

void KeyboardPerson::Look(const VehicleController& car) {
    const Vec3 position = car.transform().Position();
    const float speedKmh = car.ForwardSpeedKmh();
    const float along = route_.Nearest(position).alongMetres;
    // Aims further ahead with speed: at 72 km/h (20 m/s), 8 + 10 = 18 m.
    const Vec3 aim = route_.At(along + 8 + speedKmh / 3.6f * 0.5f);
    const float error = Wrapped(HeadingDegrees(aim - position) - HeadingDegrees(car.transform().Forward()));
    Hold(Key::RightArrow, error > 2);
    Hold(Key::LeftArrow, error < -2);
    // The slowest stretch within two seconds ahead sets the speed.
    float roadKmh = 1e9f;
    // Below 36 km/h the 20 m minimum applies.
    for (float ahead = 0; ahead <= std::max(20.0f, speedKmh / 3.6f * 2); ahead += 5) {
        int stretch = 0;
        route_.At(along + ahead, &stretch);
        roadKmh = std::min(roadKmh, route_.speedsKmh[size_t(stretch)]);
    }
    Hold(Key::UpArrow, speedKmh < roadKmh);
    // Up to 5 km/h over the road's speed, neither pedal key is held.
    Hold(Key::DownArrow, speedKmh > roadKmh + 5);
}

void KeyboardPerson::LetGo() {
    // Loops over a copy, because Hold erases from held_.
    for (Key key : std::set<Key>(held_)) Hold(key, false);
}

void KeyboardPerson::Hold(Key key, bool held) {
    if (held == held_.contains(key)) return;
    if (held) {
        keys_.PressKey(key);
        held_.insert(key);
    } else {
        keys_.ReleaseKey(key);
        held_.erase(key);
    }
}

}  // namespace bw::game::test
