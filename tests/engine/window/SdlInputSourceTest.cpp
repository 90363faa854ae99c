// SDL events as the window would deliver them, turned into ours; no display needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/window/SdlInputSource.h"

namespace bw::test {
namespace {

using Kind = InputEventKind;
// Pixel positions in the tests follow from this size. SDL counts y from the top and the engine
// from the bottom, so a mouse y of 20 becomes 600 - 20 = 580.
constexpr PixelSize kScreen{800, 600};

class SdlInputSourceTest : public ::testing::Test {
protected:
    // Runs the events through the one source in order. Held buttons, fingers and keys are
    // remembered there, so earlier events affect how later ones translate.
    std::vector<InputEvent> Feed(std::initializer_list<SDL_Event> sdlEvents) {
        std::vector<InputEvent> events;
        for (const SDL_Event& e : sdlEvents) source.Translate(e, events);
        return events;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the one matching the type must be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // Finger coordinates are fractions of the window, from 0 to 1 with y downward. The id is SDL's
    // own and can be any number.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }

    // Declared before the source, whose quit callback counts into it.
    int quits = 0;
    SdlInputSource source{nullptr, [this] { ++quits; }, kScreen};
};

TEST_F(SdlInputSourceTest, MouseIsFingerZeroWithTheOriginBottomLeft) {
    const auto events = Feed({Mouse(SDL_MOUSEMOTION, 10, 20), Mouse(SDL_MOUSEBUTTONDOWN, 100, 100),
                              Mouse(SDL_MOUSEMOTION, 120, 90), Mouse(SDL_MOUSEBUTTONUP, 120, 90),
                              Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)});
    // The fifth event carries SDL_TOUCH_MOUSEID, SDL's mark for a mouse event made from a touch;
    // the touch itself arrives as a finger event, so accepting both would count it twice.
    ASSERT_EQ(events.size(), 4u) << "the mouse a touch screen makes up is ignored";
    // The same SDL motion event is a hover with no button held and a move while one is.
    EXPECT_EQ(events[0].kind, Kind::PointerHover);
    EXPECT_EQ(events[0].position, (Vec2{10, 580}));
    EXPECT_EQ(events[1].kind, Kind::PointerDown);
    EXPECT_EQ(events[1].pointerId, 0);
    EXPECT_EQ(events[2].kind, Kind::PointerMove);
    EXPECT_EQ(events[2].position, (Vec2{120, 510}));
    EXPECT_EQ(events[3].kind, Kind::PointerUp);
}

TEST_F(SdlInputSourceTest, FingersHeldTogetherGetTheirOwnIds) {
    const auto events =
        Feed({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 91, 0.75f, 0.25f),
              Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), Finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
              Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f),
              Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
    // Seven go in. Finger 5 never went down and finger 3 comes from SDL's mouse-made touch device,
    // so neither gives an event.
    ASSERT_EQ(events.size(), 5u) << "unknown fingers and mouse-made fingers are ignored";
    // Finger ids start at 1, as 0 belongs to the mouse.
    EXPECT_EQ(events[0].pointerId, 1);
    // 0.25 * 800 = 200 across, and (1 - 0.5) * 600 = 300 up from the bottom.
    EXPECT_EQ(events[0].position, (Vec2{200, 300}));
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[1].position, (Vec2{600, 450}));
    EXPECT_EQ(events[2].kind, Kind::PointerMove);
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[3].kind, Kind::PointerUp);
    // Finger 77 gave up id 1 while 91 still holds 2, so finger 12 takes the lowest free id.
    EXPECT_EQ(events[4].pointerId, 1) << "a lifted finger's id is free again";
}

TEST_F(SdlInputSourceTest, KeysTextAndQuit) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // A character outside ASCII, which takes more than one byte in UTF-8, must come through whole.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto events = Feed({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1),
                              KeyEvent(SDL_KEYUP, SDL_SCANCODE_W), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN),
                              KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_CAPSLOCK), text, quit});
    // The quit adds no event either; it only reaches the callback, counted below.
    ASSERT_EQ(events.size(), 4u) << "repeats and unnamed keys are dropped";
    EXPECT_EQ(events[0].key, Key::W);
    EXPECT_EQ(events[1].kind, Kind::KeyUp);
    EXPECT_EQ(events[2].key, Key::Enter);
    EXPECT_EQ(events[3].text, "é");
    EXPECT_EQ(quits, 1);
}

TEST_F(SdlInputSourceTest, LosingFocusCancelsFingersAndLetsGoOfKeys) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Leaves a mouse button, a finger and a key held at the moment the focus goes.
    const auto events = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f),
                              KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT), focus});
    // Three presses, then one closing event for each: pointers first, mouse before finger, and the
    // key last. Pointers end in a cancel rather than an up, so a lost focus can be told from a
    // real release.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[3].kind, Kind::PointerCancel);
    EXPECT_EQ(events[3].pointerId, 0);
    EXPECT_EQ(events[4].kind, Kind::PointerCancel);
    EXPECT_EQ(events[4].pointerId, 1);
    EXPECT_EQ(events[5].kind, Kind::KeyUp);
    EXPECT_EQ(events[5].key, Key::LeftArrow);
}

}  // namespace
}  // namespace bw::test
