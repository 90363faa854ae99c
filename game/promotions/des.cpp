/*
 * Waits out the set lifetime in a routine, then destroys the whole object.
 */
#include "game/promotions/des.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace bw::game {

Routine des::DestroyLater() {
    co_await WaitSeconds{kLifeSeconds};
    engine().Destroy(object());
}

}  // namespace bw::game
