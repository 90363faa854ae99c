#pragma once
// Removes its own object 2 s of game time after the object starts.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Routine.h"

namespace bw::game {

class des final : public Behaviour {
public:
    static constexpr float kLifeSeconds = 2;

    static void Describe(FieldTable<des>&) {}

protected:
    void OnFirstFrame() override { StartRoutine(DestroyLater()); }

private:
    Routine DestroyLater();
};

}  // namespace bw::game
