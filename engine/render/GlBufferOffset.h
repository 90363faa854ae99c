#pragma once
#include <cstddef>

namespace bw {

/// A byte offset into the bound buffer, in the pointer form OpenGL's vertex and index calls take.
inline const void* GlBufferOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the form OpenGL's API takes
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace bw
