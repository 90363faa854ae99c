#pragma once
// A person at the keys. Each time they look, they aim at the road a little way ahead and hold the
// arrow that turns the car toward it, letting go once the car points there; they hold the gas
// while slower than the road's speed over the next two seconds, and brake when above it. The
// keys go in through the scripted input, as a keyboard's would.
#include <set>

#include "engine/input/ScriptedInput.h"
#include "engine/vehicle/VehicleController.h"
#include "tests/game/content/LevelRoute.h"

namespace bw::game::test {

class KeyboardPerson {
public:
    KeyboardPerson(ScriptedInput& keys, const LevelRoute& route) : keys_(keys), route_(route) {}

    void Look(const VehicleController& car);
    /// Lets go of every key.
    void LetGo();

private:
    void Hold(Key key, bool held);

    ScriptedInput& keys_;
    const LevelRoute& route_;
    std::set<Key> held_;
};

}  // namespace bw::game::test
