/*
 * Carries the player from the driver line-up to a running car. Clicks, a key and the seat
 * notification each start one stage: stepping through the line, SelectCharcter,
 * EnableAutoNavigateCharachter, EnableCarControls and, after a delay, DelayedEnableCarControls.
 * The stages share currentCharchter, which indexes both charcters and cameraPositions, and
 * Driver() turns it into the figure they act on. The lists for the mode must therefore be in place
 * before the first glide, and the index must stay put once a driver is chosen.
 */
#include "game/drivers/CharcterSelection.h"

#include "engine/character/Animator.h"
#include "engine/character/ChaseFollow.h"
#include "engine/character/HumanoidInput.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/character/OrbitLookRig.h"
#include "engine/character/Yaw.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/VehicleController.h"
#include "game/drivers/CarDoor.h"
#include "game/drivers/NavAgentRootMotion.h"
#include "game/drivers/SittingAreaTrigger.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"

namespace bw::game {
namespace {

void Show(const Handle<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void ShowButton(const Handle<UiButton>& button, bool shown) {
    if (UiButton* b = button.Get()) b->object().SetActive(shown);
}

// Without a DataManager the answer is false, so such a scene hands the car over as the modes other
// than the race do.
bool IsRaceMode() {
    DataManager* data = DataManager::instance.Get();
    return data && data->gameData.GameMode() == GameMode::multiplayer;
}

// A figure that lacks the behaviour is passed over, so drivers need not all carry the same parts.
template <class T>
void Enable(const SceneObject& figure, bool enabled) {
    if (T* behaviour = figure.Get<T>()) behaviour->SetEnabled(enabled);
}

}  // namespace

// The notification is static and outlives this object; a listener left attached would be called on
// a destroyed selection.
CharcterSelection::~CharcterSelection() {
    SittingAreaTrigger::OnCharcterReached.Detach(this, &CharcterSelection::EnableCarControls);
}

void CharcterSelection::Describe(FieldTable<CharcterSelection>& t) {
    t.Field("cameraTransform", &CharcterSelection::cameraTransform);
    t.Field("moveSpeed", &CharcterSelection::moveSpeed);
    t.Field("cameraSideMoveSpeed", &CharcterSelection::cameraSideMoveSpeed);
    t.Field("charcters", &CharcterSelection::charcters);
    t.Field("cameraPositions", &CharcterSelection::cameraPositions);
    t.Field("gtCharcters", &CharcterSelection::gtCharcters);
    t.Field("gtCameraPositions", &CharcterSelection::gtCameraPositions);
    t.Field("mpCharcters", &CharcterSelection::mpCharcters);
    t.Field("mpCameraPositions", &CharcterSelection::mpCameraPositions);
    t.Field("walkCam", &CharcterSelection::walkCam);
    t.Field("charcterSelBtn", &CharcterSelection::charcterSelBtn);
    t.Field("nextBtn", &CharcterSelection::nextBtn);
    t.Field("previousBtn", &CharcterSelection::previousBtn);
    t.Field("charcterSelPanelObj", &CharcterSelection::charcterSelPanelObj);
    t.Field("CharcterControlingObj", &CharcterSelection::CharcterControlingObj);
    t.Field("driveButton", &CharcterSelection::driveButton);
    t.Field("drivingCanvasObj", &CharcterSelection::drivingCanvasObj);
    t.Method("EnableAutoNavigateCharachter", &CharcterSelection::EnableAutoNavigateCharachter);
    // EnableCarControls schedules this method by its name through CallLater, so the string here
    // and the one there must stay the same.
    t.Method("DelayedEnableCarControls", &CharcterSelection::DelayedEnableCarControls);
}

// Listening for the seat starts before the DataManager check, so boarding works without one; the
// authored lists then stay in use.
void CharcterSelection::OnActivated() {
    SittingAreaTrigger::OnCharcterReached.Attach(this, &CharcterSelection::EnableCarControls);
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    switch (data->gameData.GameMode()) {
        case GameMode::multiplayer:
            // Drivers and camera positions are replaced as a pair, because one index addresses
            // both.
            charcters = mpCharcters;
            cameraPositions = mpCameraPositions;
            break;
        case GameMode::GTStuntMode:
            charcters = gtCharcters;
            cameraPositions = gtCameraPositions;
            break;
        case GameMode::SimpleStuntMode:
        case GameMode::Parking:
            break;
    }
}

void CharcterSelection::OnDeactivated() {
    SittingAreaTrigger::OnCharcterReached.Detach(this, &CharcterSelection::EnableCarControls);
}

void CharcterSelection::OnFirstFrame() {
    // The line starts at index 0 by default, with nothing before it, so only the next button is
    // offered at first.
    ShowButton(previousBtn, false);
    // The panel stays hidden until the first glide ends. If the camera or its position is missing,
    // no glide starts and the panel does not appear.
    Show(charcterSelPanelObj, false);
    MoveCameraFirstPosition();
    if (nextBtn) nextBtn->clicked.Attach(this, &CharcterSelection::MoveCameraNextPosition);
    if (previousBtn) previousBtn->clicked.Attach(this, &CharcterSelection::MoveCameraPreviousPosition);
    if (charcterSelBtn) charcterSelBtn->clicked.Attach(this, &CharcterSelection::SelectCharcter);
    PlayRandomAnimation();
}

void CharcterSelection::OnFrame() {
    if (const Input* input = engine().GetSystem<Input>(); input && input->KeyDown(Key::P))
        EnableAutoNavigateCharachter();
}

// The range is checked on the signed index, before the cast to size_t would turn -1 into a huge
// number. The result can also be null inside the range, when the entry's handle is empty.
HumanoidMotor* CharcterSelection::Driver() const {
    if (currentCharchter < 0 || currentCharchter >= int(charcters.size())) return nullptr;
    return charcters[size_t(currentCharchter)].Get();
}

void CharcterSelection::MoveCameraFirstPosition() {
    Transform* camera = cameraTransform.Get();
    Transform* place = currentCharchter < int(cameraPositions.size())
                           ? cameraPositions[size_t(currentCharchter)].Get()
                           : nullptr;
    if (!camera || !place) {
        Log::Error("CharcterSelection on '" + object().name +
                   "': no selection camera or no camera position " + std::to_string(currentCharchter));
        return;
    }
    // The end of this move, not of the turn below, brings up the selection panel.
    Tweens::MoveTo(*camera, place->Position(), moveSpeed).OnDone([this] { OnRechedFirstPos(); });
    // The camera faces the driver at once, and the turn below then brings it to the angles of the
    // camera position. Move and turn have separate durations, so with unequal moveSpeed and
    // cameraSideMoveSpeed one ends before the other.
    if (const HumanoidMotor* driver = Driver()) camera->LookAt(driver->transform().Position());
    Tweens::RotateTo(*camera, place->Euler(), cameraSideMoveSpeed, RotationPath::Shortest);
}

void CharcterSelection::OnRechedFirstPos() {
    Show(charcterSelPanelObj, true);
}

void CharcterSelection::PlayRandomAnimation() {
    // Both ends are included, so a figure gets 1, 2 or 3; the fourth dance of DriverPose is not
    // drawn here.
    std::uniform_int_distribution<int> dance(kFirstLineDance, kLastLineDance);
    for (const Handle<HumanoidMotor>& figure : charcters) {
        // Empty entries and figures without an animator use up no draw, so for a given seed the
        // dances depend on which figures of the line have one.
        if (!figure) continue;
        if (Animator* animator = figure->object().Get<Animator>())
            animator->SetInteger(kDanceParameter, dance(danceDraw_));
    }
}

// A missing camera or position ends this silently. The caller has already moved the index by then,
// so Driver() changes even when the view does not.
void CharcterSelection::GlideToCurrent(float seconds) {
    Transform* camera = cameraTransform.Get();
    Transform* place = currentCharchter < int(cameraPositions.size())
                           ? cameraPositions[size_t(currentCharchter)].Get()
                           : nullptr;
    if (!camera || !place) return;
    Tweens::MoveTo(*camera, place->Position(), seconds);
    // The shortest path matters near the wrap: from 350 degrees to 10 the camera turns 20 degrees
    // instead of 340 the other way.
    Tweens::RotateTo(*camera, place->Euler(), seconds, RotationPath::Shortest);
}

void CharcterSelection::MoveCameraNextPosition() {
    // The number of camera positions, not of drivers, limits the stepping. With four positions
    // last is 3, and the step from 2 to 3 hides the next button; with none last is -1 and nothing
    // moves.
    const int last = int(cameraPositions.size()) - 1;
    if (currentCharchter >= last) return;
    ++currentCharchter;
    GlideToCurrent(cameraSideMoveSpeed);
    if (previousBtn && !previousBtn->object().ActiveSelf()) ShowButton(previousBtn, true);
    if (currentCharchter == last) ShowButton(nextBtn, false);
}

// Mirror of the next step: going from 1 to 0 hides the previous button, and leaving the last place
// brings the next button back.
void CharcterSelection::MoveCameraPreviousPosition() {
    if (currentCharchter <= 0) return;
    --currentCharchter;
    GlideToCurrent(cameraSideMoveSpeed);
    if (nextBtn && !nextBtn->object().ActiveSelf()) ShowButton(nextBtn, true);
    if (currentCharchter <= 0) ShowButton(previousBtn, false);
}

// Without a driver this returns before anything is switched, so the selection camera and panel
// stay up and another driver can still be picked.
void CharcterSelection::SelectCharcter() {
    HumanoidMotor* driver = Driver();
    if (!driver) {
        Log::Error("CharcterSelection on '" + object().name + "': no driver " +
                   std::to_string(currentCharchter));
        return;
    }
    SceneObject& figure = driver->object();
    // The line faces the selection camera with the cars beyond it. Turned to look the way the
    // camera looked, the driver starts with the cars ahead, and so does the walk camera behind it.
    if (const Transform* camera = cameraTransform.Get())
        figure.transform().SetRotation(YawRotation(YawDegrees(camera->Forward())));
    // The walk camera is prepared after the figure has been turned, so that it takes up a target
    // that already faces its starting direction.
    if (OrbitLookRig* rig = walkCam.Get()) {
        rig->object().SetActive(true);  // the walk camera waits out of sight until now
        rig->SetTarget(figure);
        if (ChaseFollow* follow = rig->object().Get<ChaseFollow>()) follow->target = &figure.transform();
    }
    if (walkCam && !driver->view)
        driver->view = &walkCam->transform();  // the stick is seen from the walk camera
    // Input and motor are enabled only after the view is set, so the first stick movement is
    // already read relative to the walk camera.
    Enable<HumanoidInput>(figure, true);
    driver->SetEnabled(true);
    // The selection camera goes off only now: its forward direction was needed above, and the walk
    // camera has already been activated.
    if (cameraTransform) cameraTransform->object().SetActive(false);
    Show(CharcterControlingObj, true);
    Show(charcterSelPanelObj, false);
    // This is the layer DriverPose uses for the cheer, so at weight 0 the chosen driver no longer
    // raises its arm when standing still.
    if (Animator* animator = figure.Get<Animator>()) animator->SetLayerBlend(kMutedLayer, 0);
    // Listeners run while the other drivers are still active; the rest of the line disappears
    // afterwards.
    if (OnCharcterSelected.HasListeners()) OnCharcterSelected.Raise();
    HideAllRemainCharchtes(currentCharchter);
}

// Entries are compared by index, not by figure, so a driver may stand in the line only once: a
// second entry for the chosen one would deactivate it.
void CharcterSelection::HideAllRemainCharchtes(int _selctedCharachter) {
    for (int i = 0; i < int(charcters.size()); ++i)
        if (i != _selctedCharachter && charcters[size_t(i)]) charcters[size_t(i)]->object().SetActive(false);
}

// Without a door to walk to (a car without CarDoor) the figure heads for the seat volume that the
// car area wrote, so it still boards rather than standing there for good.
void CharcterSelection::EnableAutoNavigateCharachter() {
    HumanoidMotor* driver = Driver();
    GameManager* game = GameManager::instance.Get();
    if (!driver) return;
    SceneObject& figure = driver->object();
    // Player control is switched off before the agent is switched on, so that the two do not drive
    // the figure at the same time.
    driver->SetEnabled(false);
    Enable<HumanoidInput>(figure, false);
    NavAgentRootMotion* walk = figure.Get<NavAgentRootMotion>();
    const CarDoor* door = game && game->carControl ? game->carControl->object().Get<CarDoor>() : nullptr;
    if (walk && door && door->carGetInTrans) {
        // The destination has to be written before the walk is enabled, because NavAgentRootMotion
        // reads it once, in its first frame.
        walk->destinatoin = door->carGetInTrans;
    } else if (walk) {
        Log::Warning(
            "CharcterSelection: the current car has no door to walk to; the driver heads for its seat");
    }
    Enable<NavAgent>(figure, true);
    if (walk) walk->SetEnabled(true);
    if (OrbitLookRig* rig = walkCam.Get()) {
        // The look rig gives up the camera here so that ChaseFollow, where there is one, can steer
        // it during the automatic walk.
        rig->SetEnabled(false);
        if (ChaseFollow* follow = rig->object().Get<ChaseFollow>()) follow->SetEnabled(true);
    }
    isdriveButtonPressed = true;
}

// Stops the automatic walk only. Motor and player input stay as they are, so the figure does not
// return to the player's control by this call.
void CharcterSelection::DisableNavAgent() {
    HumanoidMotor* driver = Driver();
    if (!driver) return;
    Enable<NavAgent>(driver->object(), false);
    Enable<NavAgentRootMotion>(driver->object(), false);
}

// Runs when SittingAreaTrigger reports that the seat was reached. The walking screens are hidden
// even without a GameManager, but nothing is boarded then.
void CharcterSelection::EnableCarControls() {
    GameManager* game = GameManager::instance.Get();
    HumanoidMotor* driver = Driver();
    Show(charcterSelPanelObj, false);
    Show(CharcterControlingObj, false);
    if (!game) return;
    Camera* mainCamera = game->mainCamera.Get();
    if (mainCamera) mainCamera->object().SetActive(true);
    VehicleController* car = game->carControl.Get();
    if (driver) {
        SceneObject& figure = driver->object();
        // Collider and body are taken out of the simulation before the figure becomes a child of
        // the car; a solid, dynamic figure inside the car would push against it.
        Enable<CapsuleCollider>(figure, false);
        if (RigidBody* body = figure.Get<RigidBody>()) body->SetMotion(BodyMotion::Kinematic);
        if (car) figure.SetParent(&car->object(), true);  // the seated figure rides with the car
    }
    if (car && game->carCamera) game->carCamera->SetTarget(car->object());
    if (mainCamera) mainCamera->SetEnabled(true);
    if (walkCam) walkCam->object().SetActive(false);  // under the chase camera from now on: not drawn twice
    // The door is remembered so that the delayed step closes the one opened here, even if the
    // current car has changed by then.
    carDoor = car ? car->object().Get<CarDoor>() : nullptr;
    if (carDoor) carDoor->OpenDoor();
    CallLater("DelayedEnableCarControls", kHandOverSeconds);
}

void CharcterSelection::DelayedEnableCarControls() {
    if (carDoor) carDoor->CloseDoor();
    // Taken before the notification is raised, because a listener may detach itself while it is
    // called and the race would then seem to have nobody waiting.
    const bool raceWaits = IsRaceMode() && OnCarSelected.HasListeners();
    if (OnCarSelected.HasListeners()) OnCarSelected.Raise();
    // The figure vanishes after the listeners have run, so they still find the driver active in
    // its seat.
    if (HumanoidMotor* driver = Driver()) driver->object().SetActive(false);
    GameManager* game = GameManager::instance.Get();
    VehicleController* car = game ? game->carControl.Get() : nullptr;
    if (!car) return;
    // The car is enabled and the driving buttons are tied to it even when a race holds back the
    // engine, so the race start finds both ready.
    car->SetEnabled(true);
    if (game->drivingButtons) game->drivingButtons->SetCar(car);
    // The race's own start brings the engine and the driving screen; a race with nothing listening
    // for the boarding would otherwise never start, so it is driven at once like the other modes.
    if (raceWaits) return;
    if (IsRaceMode())
        Log::Warning("CharcterSelection: no race start listens for the boarding; driving at once");
    car->StartEngine();
    Show(drivingCanvasObj, true);
}

}  // namespace bw::game
