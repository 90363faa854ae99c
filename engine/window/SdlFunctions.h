#pragma once
// The SDL functions the window and its input devices call, bound when a window first opens (see
// SharedLibrary): a run without a window never loads SDL.
#include <SDL.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

#define BW_SDL_FUNCTIONS(X)          \
    X(SDL_CreateWindow)              \
    X(SDL_DestroyWindow)             \
    X(SDL_GameControllerClose)       \
    X(SDL_GameControllerGetJoystick) \
    X(SDL_GameControllerName)        \
    X(SDL_GameControllerOpen)        \
    X(SDL_GetCurrentVideoDriver)     \
    X(SDL_GetDisplayBounds)          \
    X(SDL_GetError)                  \
    X(SDL_GetWindowDisplayIndex)     \
    X(SDL_GetWindowFlags)            \
    X(SDL_GetWindowPosition)         \
    X(SDL_GetWindowSize)             \
    X(SDL_GL_CreateContext)          \
    X(SDL_GL_DeleteContext)          \
    X(SDL_GL_GetDrawableSize)        \
    X(SDL_GL_SetAttribute)           \
    X(SDL_GL_SetSwapInterval)        \
    X(SDL_GL_SwapWindow)             \
    X(SDL_InitSubSystem)             \
    X(SDL_JoystickInstanceID)        \
    X(SDL_PollEvent)                 \
    X(SDL_QuitSubSystem)             \
    X(SDL_SetHint)                   \
    X(SDL_SetWindowFullscreen)       \
    X(SDL_SetWindowPosition)         \
    X(SDL_SetWindowSize)             \
    X(SDL_StartTextInput)

namespace bw {

struct SdlFunctions {
    static constexpr const char* kLibrary = "libSDL2-2.0.so.0";  // SDL 2's ABI name

    BW_SDL_FUNCTIONS(BW_LIBRARY_FUNCTION)

    static void BindAll(SharedLibrary& library, SdlFunctions& functions) { BW_SDL_FUNCTIONS(BW_LIBRARY_BIND) }
    /// SDL, loaded on the first call; nullptr, with why in `error`, when it cannot be.
    static const SdlFunctions* Load(std::string& error) { return BindLibrary<SdlFunctions>(error); }
};

}  // namespace bw
