#pragma once
// The breakwater command line (see --help). Parsing never exits: bad input comes back as an error text.
#include <optional>
#include <string>
#include <vector>

namespace bw::game {

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string dataDir;              // empty: the default data folder
    int sceneIndex = 0;               // build index to start with
    std::string sceneFile;            // a scene document to run instead of the build list
    std::optional<double> seconds;    // stop after this much (simulated when headless) time
    std::optional<long> frames;       // stop after this many frames
    std::optional<long> benchFrames;  // draw this many frames, then print their median and p99 time
    std::string screenshot;           // write a PNG of the last frame here
    std::string logFile;              // the log also goes here
    std::optional<int> mode;          // a game mode (0..3) to store before the first scene
    std::optional<int> level;         // that mode's level number (from 0) to store with it
    std::string ads = "fill";         // how the local ad network answers: fill, nofill or fail
    bool autoplay = false;            // a computer driver plays the levels
    int levels = 1;                   // with autoplay: how many levels in a row
    bool keepRunning = false;         // with autoplay: the game goes on once the levels are done
    bool testLevels = false;          // development: the level selection opens every mode's first levels
    std::string bakeNavMeshes;        // development: build every navigation mesh and write its tile here
    bool showFps = false;             // the frame-rate read-out is on from the start
    std::string promoServer;  // the promotion server's address (http or https); empty: the service's setting
    bool skipIntroAndDrivers = false;  // every level starts in the car: no intro, no driver selection
    std::optional<int> clumsy;         // with autoplay: a clumsy driver, its wheel's wander seeded with this

    /// nullopt and `error` set when the arguments are not understood.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace bw::game
