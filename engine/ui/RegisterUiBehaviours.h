#pragma once
namespace bw {

/// Makes the UI behaviours (Canvas, UiRect, CanvasGroup, UiImage, UiText, UiButton, UiSlider,
/// UiTextInput) nameable in scene and template documents.
void RegisterUiBehaviours();

}  // namespace bw
