#pragma once
// The speedometer of the driving screen: the current car's speed over the ground, in whole km/h.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace bw::game {

class Speedometer final : public Behaviour {
public:
    Handle<UiText> speedText;  // shows the number alone; a label beside it says "km/h"

    static void Describe(FieldTable<Speedometer>& t) { t.Field("speedText", &Speedometer::speedText); }

protected:
    void OnFrame() override;

private:
    int shownKmh_ = -1;  // the number on show, so the text changes only when it does
};

}  // namespace bw::game
