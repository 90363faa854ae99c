/*
 * Registers each UI behaviour type with the component registry, which lets documents name it; this
 * has to run before a document using one of these types is read, and a new UI behaviour needs its
 * own line here.
 */
#include "engine/ui/RegisterUiBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiButtonAction.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTextInput.h"

namespace bw {

void RegisterUiBehaviours() {
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<UiRect>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<UiImage>();
    ComponentRegistry::Register<UiText>();
    ComponentRegistry::Register<UiButton>();
    ComponentRegistry::Register<UiButtonAction>();
    ComponentRegistry::Register<UiSlider>();
    ComponentRegistry::Register<UiTextInput>();
}

}  // namespace bw
