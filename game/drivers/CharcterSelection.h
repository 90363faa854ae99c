#pragma once
// The driver line-up and the boarding, one in the gameplay scene. Once active it glides the
// selection camera to the first driver of the mode's line and lets the player step through the
// drivers (next, previous) and pick one; the player then walks the picked driver (d) to a car. The
// drive button (or the key P) hands d to its navigation agent, which walks it to the current car's
// door; when d sits down in the car's seat volume the view switches to the chase camera and the door
// opens, and 3 s later the door closes, d vanishes into the car and the car is handed over.
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/Transform.h"

namespace bw {
class HumanoidMotor;
class OrbitLookRig;
class SceneObject;
class UiButton;
}  // namespace bw

namespace bw::game {

class CarDoor;

class CharcterSelection final : public Behaviour {
public:
    static constexpr std::string_view kDanceParameter = "Dance";
    static constexpr std::string_view kSitParameter = "Sit";
    static constexpr int kMutedLayer = 2;  // the animator layer selection mutes
    static constexpr int kFirstLineDance = 1, kLastLineDance = 3;
    static constexpr float kHandOverSeconds = 3;  // from the seat to the car's hand-over

    int currentCharchter = 0;           // working: the driver shown; after selection, the chosen one (d)
    Handle<Transform> cameraTransform;  // the selection camera
    float moveSpeed = 1;                // seconds of the camera's first glide
    float cameraSideMoveSpeed = 1;      // seconds of every later glide and of every turn
    /// The line of drivers and one camera position each, in the same order; as authored for the
    /// simple-stunt and parking modes, replaced on activation in the other two.
    std::vector<Handle<HumanoidMotor>> charcters;
    std::vector<Handle<Transform>> cameraPositions;
    std::vector<Handle<HumanoidMotor>> gtCharcters, mpCharcters;
    std::vector<Handle<Transform>> gtCameraPositions, mpCameraPositions;
    Handle<OrbitLookRig> walkCam;  // follows d while the player walks it; a ChaseFollow on its object too
    Handle<UiButton> charcterSelBtn, nextBtn, previousBtn;
    Handle<SceneObject> charcterSelPanelObj;    // holds the three buttons
    Handle<SceneObject> CharcterControlingObj;  // the on-screen walking controls
    Handle<SceneObject> driveButton;            // shown by the car areas while d stands in one
    bool isdriveButtonPressed = false;          // working: the automatic walk has started
    Handle<SceneObject> drivingCanvasObj;       // the on-screen driving buttons

    static inline Notification<> OnCharcterSelected;
    static inline Notification<> OnCarSelected;

    Handle<CarDoor> carDoor;  // working: the door of the car being boarded

    ~CharcterSelection() override;

    static void Describe(FieldTable<CharcterSelection>& t);

    void MoveCameraFirstPosition();
    void MoveCameraNextPosition();
    void MoveCameraPreviousPosition();
    void OnRechedFirstPos();
    void SelectCharcter();
    /// Deactivates every driver of the line but the one at `_selctedCharachter` (-1: all of them).
    void HideAllRemainCharchtes(int _selctedCharachter);
    void EnableAutoNavigateCharachter();
    void DisableNavAgent();
    void EnableCarControls();

    /// The driver shown (before selection) or chosen; nullptr for an index outside the line.
    HumanoidMotor* Driver() const;
    /// The dance draw of the line; tests seed it.
    std::mt19937& DanceDraw() { return danceDraw_; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PlayRandomAnimation();
    void DelayedEnableCarControls();
    /// Glides the camera to the camera position of `currentCharchter` and turns it, the shortest way.
    void GlideToCurrent(float seconds);

    std::mt19937 danceDraw_{std::random_device{}()};
};

}  // namespace bw::game
