/*
 * Copies the level's authored sky, fog and sun values onto the scene once, at the first frame, so
 * later changes to the fields have no effect. Sky and sun are independent: whichever is absent is
 * skipped.
 */
#include "game/track/LevelSky.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/DirectionalLight.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void LevelSky::OnFirstFrame() {
    const GameManager* game = GameManager::instance.Get();
    // A missing controller and an empty seaSkybox both lead to the search.
    Atmosphere* sky = game && game->seaSkybox ? game->seaSkybox.Get() : engine().FindFirst<Atmosphere>();
    if (sky) {
        sky->skyTopColor = skyTopColor;
        sky->skyHorizonColor = skyHorizonColor;
        sky->sunColor = sunDiscColor;
        sky->fogColor = fogColor;
        sky->fogStartMetres = fogStartMetres;
        sky->fogEndMetres = fogEndMetres;
    }
    if (DirectionalLight* sun = engine().FindFirst<DirectionalLight>()) {
        sun->color = sunlightColor;
        sun->intensity = sunlightIntensity;
        sun->ambientColor = ambientColor;
        sun->transform().SetRotation(Quat::FromEuler(sunPitchDegrees, sunYawDegrees, 0));
    }
}

}  // namespace bw::game
