#pragma once
// On the root of every level template: where the level starts and the coins completing it credits.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw::game {

class LevelScript final : public Behaviour {
public:
    Handle<Transform> startPoint;
    int levelReward = 0;  // coins credited when the level is completed; 0: the panel's own amount

    static void Describe(FieldTable<LevelScript>& t) {
        t.Field("startPoint", &LevelScript::startPoint);
        t.Field("levelReward", &LevelScript::levelReward);
    }
};

}  // namespace bw::game
