#pragma once
// The keys the engine knows, in our own numbering; backends map their key codes onto these.
#include <cstdint>

namespace bw {

// clang-format off
enum class Key : std::uint8_t {
    Unknown,  // a key the backend has no name for; ignored
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Enter, Escape, Backspace, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Insert, Delete, Home, End, PageUp, PageDown,
    Minus, Equals, Comma, Period, Slash,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,  // number of values; not a key
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(Key::Count);

/// Whether the value names a real key (not Unknown, not out of range).
constexpr bool IsValidKey(Key key) {
    return key > Key::Unknown && key < Key::Count;
}

}  // namespace bw
