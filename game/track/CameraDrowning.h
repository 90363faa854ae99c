#pragma once
// On the gameplay camera: tells the gameplay controller each time the camera crosses the sea
// surface, once going under (true) and once coming back up (false).
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw::game {

class CameraDrowning final : public Behaviour {
public:
    Handle<Transform> seaSurfaceTransform;  // the sea surface; only its height counts
    bool triggered = false;                 // working: the camera is at or below the surface

    static void Describe(FieldTable<CameraDrowning>& t) {
        t.Field("seaSurfaceTransform", &CameraDrowning::seaSurfaceTransform);
        t.Field("triggered", &CameraDrowning::triggered);
    }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace bw::game
