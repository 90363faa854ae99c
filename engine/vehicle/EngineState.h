#pragma once
// The state of a car's engine: off, cranking through its start-up, or running (only then it drives).
namespace bw {

enum class EngineState { Off, Starting, Running };

}  // namespace bw
