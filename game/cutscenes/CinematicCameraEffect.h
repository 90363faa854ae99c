#pragma once
// A camera sweep along a list of paths: each path puts this object (the cinematic camera) at its
// start and moves it to its end, linear, with a short white flash of the overlay at each cut. At
// the end the cinematic camera goes off and out of sight, itemScreenCanvas shows and onAnimationEnd
// is raised. Starts whenever its object becomes active.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/cutscenes/CinematicCameraPath.h"

namespace bw::game {

class CinematicCameraEffect : public Behaviour {
public:
    static constexpr float kFlashInSeconds = 0.2f, kFlashOutSeconds = 0.6f;

    std::vector<CinematicCameraPath> cameraPaths;
    int currentPath = 0;                   // working: the path being swept
    float cameraSpeed = 2;                 // not read: each path has its own time
    Handle<CanvasGroup> canvasGroup;       // the full-screen overlay of the flash
    Handle<SceneObject> itemScreenCanvas;  // shown when the sweep ends
    Handle<Camera> mainCamera;             // an empty one is taken from the gameplay controller
    Handle<Camera> cinematicCamera;
    Notification<> onAnimationEnd;

    static void Describe(FieldTable<CinematicCameraEffect>& t);

    void MoveCinematicCamera();

protected:
    /// The fields, for this type and for those built on it.
    template <class T>
    static void DescribeEffect(FieldTable<T>& t) {
        t.template Field<std::vector<CinematicCameraPath>>("cameraPaths",
                                                           &CinematicCameraEffect::cameraPaths);
        t.template Field<float>("cameraSpeed", &CinematicCameraEffect::cameraSpeed);
        t.template Field<Handle<CanvasGroup>>("canvasGroup", &CinematicCameraEffect::canvasGroup);
        t.template Field<Handle<SceneObject>>("itemScreenCanvas", &CinematicCameraEffect::itemScreenCanvas);
        t.template Field<Handle<Camera>>("mainCamera", &CinematicCameraEffect::mainCamera);
        t.template Field<Handle<Camera>>("cinematicCamera", &CinematicCameraEffect::cinematicCamera);
    }

    void OnActivated() override;

private:
    void FinishSweep();
};

}  // namespace bw::game
