#pragma once
// Runs the game from a parsed command line: builds the engine, opens the scene and drives frames
// until the game quits or a --frames / --seconds limit is reached.
#include "game/app/CommandLine.h"

namespace bw::game {

class Runner {
public:
    explicit Runner(CommandLine commandLine) : commandLine_(std::move(commandLine)) {}
    /// The process exit code: 0 when the run went as asked, non-zero when it could not start.
    int Run();

private:
    CommandLine commandLine_;
};

}  // namespace bw::game
