/*
 * Forwards each label to the current engine's UiSystem, so an engine must exist when it is called.
 */
#include "engine/ui/DrawLabel.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace bw {

void DrawLabel(std::string_view text, Vec2 topLeft, float sizePixels, Color color, float scale) {
    UiSystem::Of(Engine::Current()).DrawLabel(text, topLeft, sizePixels, color, scale);
}

}  // namespace bw
