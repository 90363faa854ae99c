#pragma once
// The small gameplay scene of GameplayFixture with the driver selection added: a line of driver
// figures near the simple-stunt cars, a selection camera with one position per driver, a walk
// camera, the selection panel with its buttons on a canvas, the walking controls, the drive
// button, a walkable ground for the agents, a seat volume at every spawn point and cars with doors.
// Presses go through scripted input at the buttons' screen positions.
#include <functional>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "game/drivers/CharcterSelection.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace bw::game::test {

class DriversFixture : public GameplayFixture {
protected:
    static constexpr int kLineLength = 4;

    DriversFixture();
    ~DriversFixture() override;

    /// Replaces the selection's default line by the first `count` drivers (before LoadGameplay).
    void UseLineOf(int count);
    /// Car templates without a CarDoor (before LoadGameplay).
    void UseCarsWithoutDoors();

    CharcterSelection& Selection() const { return *Manager().charcterSelection; }
    SceneObject& Object(const std::string& name);
    /// A tap at the centre of the on-screen element, through the input layer.
    void Press(const std::string& buttonName);
    /// Holds a key for `seconds`.
    void HoldKey(Key key, double seconds);
    void TapKey(Key key);
    /// Runs frames until `done` holds or `seconds` of game time passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Loads, lets the first glide end and selects the driver shown.
    void LoadAndSelectFirstDriver();
    /// The seat volume of simple-stunt spawn point `slot`, or null once it removed itself.
    SceneObject* Seat(int slot) const;

    ScriptedInput script;
};

}  // namespace bw::game::test
