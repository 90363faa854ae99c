#pragma once
// A pointing hand (or arrow) going back and forth between two marks, on real time so it still
// points while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw::game {

class HandPointerUIAnim final : public Behaviour {
public:
    Handle<Transform> startTransform, endTransform, handTransform;
    float animTimer = 2;  // seconds per leg

    static void Describe(FieldTable<HandPointerUIAnim>& t) {
        t.Field("startTransform", &HandPointerUIAnim::startTransform);
        t.Field("endTransform", &HandPointerUIAnim::endTransform);
        t.Field("handTransform", &HandPointerUIAnim::handTransform);
        t.Field("animTimer", &HandPointerUIAnim::animTimer);
    }

protected:
    void OnFirstFrame() override;
};

}  // namespace bw::game
