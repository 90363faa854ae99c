#pragma once
// A marker the race levels may carry; it does nothing of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class CompetitiveDrivingCheck final : public Behaviour {
public:
    static void Describe(FieldTable<CompetitiveDrivingCheck>&) {}
};

}  // namespace bw::game
