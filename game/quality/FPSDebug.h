#pragma once
// A corner read-out of the frame time and the frame rate, drawn as an immediate-mode label over
// everything. One instance lives for the whole launch; a later one destroys itself. The text is
// the time of the single frame at each refresh (first after 0.5 s, then every 0.25 s of real
// time), not an average. Shown while `show_` is set: at start from `showOnStart` (or the command
// line), and F3 switches it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

namespace bw::game {

/// The text style of an immediate-mode label.
struct LabelStyle {
    int fontSize = 0;  // pixels in the reference space; 0 leaves the default
    Color textColor{};
};

class FPSDebug final : public Behaviour {
public:
    static constexpr const char* DISPLAY_TEXT_FORMAT = "{0} msf\n({1} FPS)";
    static constexpr float MS_PER_SEC = 1000;
    static constexpr int kReferenceWidth = 1280;  // the layout's screen, as AutoResize takes it
    static constexpr int kReferenceHeight = 800;

    LabelStyle fps_label;
    Rect fps_rect{10, 400, 100, 100};  // x, y from the top-left corner of the 1280x800 reference
    Color font_color{1, 1, 1, 1};
    int font_size = 60;
    bool showOnStart = false;  // the setting: whether the read-out is on when the game starts

    /// Whether the read-out is drawn; shared by every scene.
    static inline bool show_ = false;

    static void Describe(FieldTable<FPSDebug>& t) {
        t.Field("font_color", &FPSDebug::font_color);
        t.Field("font_size", &FPSDebug::font_size);
        t.Field("showOnStart", &FPSDebug::showOnStart);
    }

    /// Scales the immediate-mode labels drawn after it this frame from a screenWidth x
    /// screenHeight layout to the current screen.
    static void AutoResize(int screenWidth, int screenHeight);
    /// The read-out for a measured rate: milliseconds as "#.#" and the rate rounded half to even.
    static std::string DisplayText(float fps);
    /// A number as the custom pattern "#.#": at most one decimal (halves away from zero), no
    /// leading zero below 1, no trailing zero; 0 gives "".
    static std::string FormatOneOptionalDecimal(double value);

    const std::string& Text() const { return fps_s; }
    float Fps() const { return fps; }
    static FPSDebug* Instance() { return instanceRef.Get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void DrawReadout();

    std::string fps_s;
    float fps = 60;
    float update_timer = 0.5f;  // seconds until the next refresh of the text
    static inline Handle<FPSDebug> instanceRef;
};

}  // namespace bw::game
