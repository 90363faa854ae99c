#pragma once
// One button of the level grid: its picture, the outline of the selected level, the lock, the
// number and the status text under it. A UiButton on the same object selects the level.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace bw::game {

class LevelButtonLayout final : public Behaviour {
public:
    Handle<UiImage> buttonImage;
    Handle<SceneObject> selectedOutline;
    Handle<SceneObject> lockobj;
    Handle<UiText> levelTxt;
    Handle<UiText> levelStatus;

    static void Describe(FieldTable<LevelButtonLayout>& t) {
        t.Field("buttonImage", &LevelButtonLayout::buttonImage);
        t.Field("selectedOutline", &LevelButtonLayout::selectedOutline);
        t.Field("lockobj", &LevelButtonLayout::lockobj);
        t.Field("levelTxt", &LevelButtonLayout::levelTxt);
        t.Field("levelStatus", &LevelButtonLayout::levelStatus);
    }
};

}  // namespace bw::game
