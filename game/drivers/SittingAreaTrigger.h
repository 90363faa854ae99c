#pragma once
// The seat volume at a car's door. The first driver figure that is in it once the drive button was
// pressed sits down here: it is put exactly at the volume's placement, the driver selection boards
// the car (OnCharcterReached), and half a second later the volume removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Notification.h"
#include "engine/physics/TriggerListener.h"

namespace bw::game {

class SittingAreaTrigger final : public Behaviour, public TriggerListener {
public:
    static constexpr float kDestroyAfterSeconds = 0.5f;

    /// Raised when a driver takes the seat.
    static inline Notification<> OnCharcterReached;

    bool onceTriggered = false;  // working: a driver sat down here

    static void Describe(FieldTable<SittingAreaTrigger>& t);

protected:
    // Entering and staying act alike: a figure already standing in the volume when the drive
    // button is pressed sits down at the next stay.
    void OnTriggerEntered(const TriggerContact& contact) override { Seat(contact); }
    void OnTriggerStaying(const TriggerContact& contact) override { Seat(contact); }

private:
    void Seat(const TriggerContact& contact);
    void DestroyThisObject();
};

}  // namespace bw::game
