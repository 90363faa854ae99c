#pragma once
// The severity of a line in the promotion service's log.
namespace bw::game {

enum class DebugType { Log = 0, LogError = 1, logWarning = 2 };

}  // namespace bw::game
