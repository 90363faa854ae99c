#pragma once
// Starting a helper program (the system's address opener) without a shell and without waiting.
#include <string>

namespace bw {

/// Starts `program` (looked up on PATH) with `argument` as its only argument, no shell involved,
/// and returns at once; a background thread reaps it when it exits, so no zombie is left. The child
/// gets stdin from /dev/null and none of our other open files. False, with an error logged, when
/// the program could not be started.
bool StartDetached(const std::string& program, const std::string& argument);

}  // namespace bw
