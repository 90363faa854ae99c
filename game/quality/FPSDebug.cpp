/*
 * Measures single frames and draws the result as a label. OnFrame handles the key and the style,
 * then OnAfterFrame refreshes the text when its timer has run out and draws it. The callbacks
 * after creation first check that this is the registered instance, so a duplicate awaiting
 * destruction changes nothing.
 */
#include "game/quality/FPSDebug.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/AppServices.h"
#include "engine/ui/UiSystem.h"

namespace bw::game {

void FPSDebug::OnCreated() {
    if (instanceRef.Get() && instanceRef.Get() != this) {
        engine().Destroy(object());
        return;
    }
    instanceRef = this;
    object().KeepAcrossSceneLoads();
}

void FPSDebug::OnFirstFrame() {
    if (instanceRef.Get() != this) return;
    fps_label.fontSize = font_size;
    // Only ever switches on, so a read-out that is already enabled stays so when showOnStart is
    // false.
    show_ = show_ || showOnStart;
    if (AppServices* services = engine().GetSystem<AppServices>()) {
        services->SetVSyncCount(1);
        services->SetTargetFrameRate(60);
    }
}

void FPSDebug::OnFrame() {
    if (instanceRef.Get() != this) return;
    if (const Input* input = engine().GetSystem<Input>(); input && input->KeyDown(Key::F3)) show_ = !show_;
    if (show_) {
        fps_label.textColor = font_color;
        fps_label.fontSize = font_size;
    }
}

void FPSDebug::OnAfterFrame() {
    if (instanceRef.Get() != this) return;
    // Unscaled time keeps the read-out going while the game's time scale is 0.
    const float dt = clock().UnscaledDeltaTime();
    if (update_timer > 0) {
        update_timer -= dt;
    } else if (dt > 0) {  // a zero-length frame has no rate; the text waits for the next one
        update_timer = 0.25f;
        fps = 1 / dt;
        fps_s = DisplayText(fps);
    }
    DrawReadout();
}

void FPSDebug::DrawReadout() {
    // Runs even while the read-out is hidden, because the matrix also applies to other labels
    // drawn later in the frame.
    AutoResize(kReferenceWidth, kReferenceHeight);
    if (!show_) return;
    // The rect's y counts down from the reference's top; labels are placed from the bottom-left.
    const Vec2 topLeft{fps_rect.x, float(kReferenceHeight) - fps_rect.y};
    UiSystem::Of(engine()).DrawLabel(fps_s, topLeft, float(fps_label.fontSize), fps_label.textColor);
}

void FPSDebug::AutoResize(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return;
    UiSystem& ui = UiSystem::Of(Engine::Current());
    const Vec2 screen = ui.ScreenSize();
    // A 1920x1200 screen with the 1280x800 layout gives a scale of 1.5 both ways.
    ui.SetLabelMatrix({screen.x / float(screenWidth), screen.y / float(screenHeight)});
}

// The rate must not be zero. For 62.5 the time is 16 ms and the rate rounds to 62, giving "16 msf"
// above "(62 FPS)".
std::string FPSDebug::DisplayText(float fps) {
    const double milliseconds = MS_PER_SEC / fps;
    const long rounded = std::lrint(fps);  // the default rounding mode takes halves to the even neighbour
    std::string text = DISPLAY_TEXT_FORMAT;
    text.replace(text.find("{0}"), 3, FormatOneOptionalDecimal(milliseconds));
    text.replace(text.find("{1}"), 3, std::to_string(rounded));
    return text;
}

std::string FPSDebug::FormatOneOptionalDecimal(double value) {
    const double tenths = std::round(std::fabs(value) * 10);  // std::round takes halves away from zero
    if (!std::isfinite(tenths)) return value < 0 ? "-Infinity" : "Infinity";
    // Splits the rounded tenths: 16.67 becomes 167, then 16 and 7, giving "16.7"; 0.5 gives ".5".
    // The sign needs tenths above 0, so -0.04 gives "" and not "-".
    const long long whole = (long long)(tenths / 10);
    const int decimal = int(tenths - double(whole) * 10);
    std::string text = (value < 0 && tenths > 0) ? "-" : "";
    if (whole > 0) text += std::to_string(whole);
    if (decimal > 0) text += "." + std::to_string(decimal);
    return text;
}

}  // namespace bw::game
