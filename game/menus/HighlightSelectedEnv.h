#pragma once
// Marks the environment picture that is selected; it has no data and does nothing by itself.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class HighlightSelectedEnv final : public Behaviour {
public:
    static void Describe(FieldTable<HighlightSelectedEnv>&) {}
};

}  // namespace bw::game
