#pragma once
// Tuning that a document filled is checked once: an unusable value is logged with its owner and
// field and replaced by the type's default.
#include <string>

#include "engine/core/Log.h"

namespace bw {

/// Puts `fallback` in place of `value` when `usable` is false, with a warning such as
/// "HumanoidMotor on 'Driver': walkSpeed -1.000000 cannot be used, using 1.600000".
template <class T>
void KeepUsable(T& value, T fallback, bool usable, const std::string& owner, const char* field) {
    if (usable) return;
    Log::Warning(owner + ": " + field + " " + std::to_string(value) + " cannot be used, using " +
                 std::to_string(fallback));
    value = fallback;
}

}  // namespace bw
