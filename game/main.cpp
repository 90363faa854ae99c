/*
 * Parses the arguments, opens the log file if one was named, and hands over to Runner, whose
 * result is the exit code; bad arguments or a log that cannot be opened give 2.
 */
#include <cstdio>

#include "engine/core/Log.h"
#include "game/app/CommandLine.h"
#include "game/app/Runner.h"

int main(int argc, char** argv) {
    std::string error;
    auto commandLine = bw::game::CommandLine::Parse({argv + 1, argv + argc}, error);
    if (!commandLine) {
        std::fprintf(stderr, "breakwater: %s\n%s", error.c_str(), bw::game::CommandLine::Usage());
        return 2;
    }
    if (commandLine->help) {
        std::fputs(bw::game::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!commandLine->logFile.empty() && !bw::Log::WriteToFile(commandLine->logFile)) return 2;
    return bw::game::Runner(*commandLine).Run();
}
