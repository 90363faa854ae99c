#pragma once
// One card of the garage's card strip: a car's state text, its lock and its tick.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"

namespace bw::game {

class ItemCardListView final : public Behaviour {
public:
    int itemNumber = 0;
    Handle<UiText> carStateText;  // "Selected", "Select" or "Locked"
    Handle<SceneObject> lockImg;
    Handle<SceneObject> equipedTickObj;

    static void Describe(FieldTable<ItemCardListView>& t) {
        t.Field("itemNumber", &ItemCardListView::itemNumber);
        t.Field("carStateText", &ItemCardListView::carStateText);
        t.Field("lockImg", &ItemCardListView::lockImg);
        t.Field("equipedTickObj", &ItemCardListView::equipedTickObj);
    }
};

}  // namespace bw::game
