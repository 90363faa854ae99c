#pragma once
// Walks a driver figure by itself along the navigation mesh, the walk animation setting the pace:
// every frame the figure's animator gets "Forward" from the agent's wish to move, the figure turns
// toward that wish, and at the animator's root step the agent is handed the step as its velocity,
// so the agent moves and steers the figure while the animation decides how fast. Enabled by the
// driver selection's drive button; its first start takes the figure out of its line and sends it
// to destinatoin.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw {
class Animator;
class NavAgent;
class RigidBody;
}  // namespace bw

namespace bw::game {

class NavAgentRootMotion final : public Behaviour {
public:
    static constexpr float kForwardDampSeconds = 0.1f;
    static constexpr float kTurnRate = 5;  // share of the gap to the wished heading closed per second

    Handle<NavAgent> agent;         // working: the figure's agent, fetched at the first start
    Handle<Animator> anim;          // working: the figure's animator, likewise
    Handle<Transform> destinatoin;  // where the figure walks by itself
    Handle<RigidBody> rb;           // the figure's body
    std::string SpeedHash;          // working: the animator's key of "Forward"

    static void Describe(FieldTable<NavAgentRootMotion>& t);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnAnimatorMove();
    unsigned long stepListener_ = 0;
};

}  // namespace bw::game
