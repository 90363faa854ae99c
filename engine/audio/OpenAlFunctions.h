#pragma once
// The OpenAL functions the speakers' device calls, bound when it first opens (see SharedLibrary):
// a run that plays through the null device never loads OpenAL.
#include <AL/al.h>
#include <AL/alc.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

#define BW_OPENAL_FUNCTIONS(X) \
    X(alBufferData)            \
    X(alDeleteBuffers)         \
    X(alDeleteSources)         \
    X(alGenBuffers)            \
    X(alGenSources)            \
    X(alGetError)              \
    X(alGetSourcef)            \
    X(alGetSourcei)            \
    X(alSource3f)              \
    X(alSourcePause)           \
    X(alSourcePlay)            \
    X(alSourceRewind)          \
    X(alSourceStop)            \
    X(alSourcef)               \
    X(alSourcei)               \
    X(alcCloseDevice)          \
    X(alcCreateContext)        \
    X(alcDestroyContext)       \
    X(alcGetString)            \
    X(alcMakeContextCurrent)   \
    X(alcOpenDevice)

namespace bw {

struct OpenAlFunctions {
    static constexpr const char* kLibrary = "libopenal.so.1";  // OpenAL Soft's ABI name

    BW_OPENAL_FUNCTIONS(BW_LIBRARY_FUNCTION)

    static void BindAll(SharedLibrary& library, OpenAlFunctions& functions) {
        BW_OPENAL_FUNCTIONS(BW_LIBRARY_BIND)
    }
    /// OpenAL, loaded on the first call; nullptr, with why in `error`, when it cannot be.
    static const OpenAlFunctions* Load(std::string& error) { return BindLibrary<OpenAlFunctions>(error); }
};

}  // namespace bw
