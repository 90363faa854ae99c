/*
 * Checks the binding once at creation, logging the first thing that is missing, and attaches to
 * the button's click only when all of it is there.
 */
#include "engine/ui/UiButtonAction.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiButton.h"

namespace bw {

void UiButtonAction::Describe(FieldTable<UiButtonAction>& t) {
    t.Field("button", &UiButtonAction::button);
    t.Field("target", &UiButtonAction::target);
    t.Field("method", &UiButtonAction::method);
}

void UiButtonAction::OnCreated() {
    if (!button) button = object().Get<UiButton>();
    const std::string owner = "UiButtonAction on '" + object().name + "'";
    if (!button) return Log::Error(owner + ": no button to listen to");
    if (!target) return Log::Error(owner + ": no target behaviour");
    if (!target->Type().methods.contains(method))
        return Log::Error(owner + ": " + target->Type().name + " has no method '" + method + "'");
    // The callback holds this object's pointer, so OnDestroyed must detach it; listener_ stays 0
    // if a check above failed.
    listener_ = button->clicked.Attach([this] { Run(); });
}

void UiButtonAction::OnDestroyed() {
    if (UiButton* b = button.Get(); b && listener_ != 0) b->clicked.Detach(listener_);
}

void UiButtonAction::Run() {
    Behaviour* behaviour = target.Get();
    if (!behaviour) return;
    // Looked up anew on each click, so later changes to target or method take effect.
    const auto found = behaviour->Type().methods.find(method);
    if (found != behaviour->Type().methods.end()) found->second(*behaviour);
}

}  // namespace bw
