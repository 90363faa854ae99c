#pragma once
// On the root of every level template: where the level starts.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw::game {

class LevelScript final : public Behaviour {
public:
    Handle<Transform> startPoint;

    static void Describe(FieldTable<LevelScript>& t) { t.Field("startPoint", &LevelScript::startPoint); }
};

}  // namespace bw::game
