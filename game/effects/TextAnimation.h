#pragma once
// Short texts from an authored list, shown one per ShowNextText(): each appears at a start point,
// floats up and fades out. The text objects come from a pool made at the first frame, which grows
// by one whenever every pooled text is still showing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace bw {
class SceneObject;
class Transform;
}  // namespace bw

namespace bw::game {

class TextAnimation final : public Behaviour {
public:
    std::shared_ptr<Template> textPrefab;       // one text object; it carries a UiText
    Handle<Transform> canvas;                   // the parent of every text object
    int poolSize = 5;                           // text objects made at the first frame
    float fadeOutTime = 1;                      // seconds of the fade to transparent
    float moveDistance = 50;                    // the local height a text floats to
    float moveTime = 1;                         // seconds of the float; the text is free again after it
    std::vector<std::string> texts;             // shown in order, then from the first again
    std::vector<Handle<SceneObject>> textPool;  // working: free texts are the inactive ones
    int currentIndex = 0;                       // working: the next text to show
    Handle<Transform> startTransform;           // where each text starts

    static void Describe(FieldTable<TextAnimation>& t) {
        t.Field("textPrefab", &TextAnimation::textPrefab);
        t.Field("canvas", &TextAnimation::canvas);
        t.Field("poolSize", &TextAnimation::poolSize);
        t.Field("fadeOutTime", &TextAnimation::fadeOutTime);
        t.Field("moveDistance", &TextAnimation::moveDistance);
        t.Field("moveTime", &TextAnimation::moveTime);
        t.Field("texts", &TextAnimation::texts);
        t.Field("startTransform", &TextAnimation::startTransform);
        t.Method("ShowNextText", &TextAnimation::ShowNextText);
    }

    /// Shows the next text of the list; past the last one, logs "End of text list.", shows
    /// nothing and starts again from the first text at the next call.
    void ShowNextText();

protected:
    void OnFirstFrame() override;

private:
    void InitializeTextPool();
    /// A free pooled text, activated; a new copy (with a warning) when none is free. Null only
    /// when no copy can be made.
    SceneObject* GetNextTextObject();
    void AnimateText(SceneObject& textObject);
    SceneObject* MakeText();
};

}  // namespace bw::game
