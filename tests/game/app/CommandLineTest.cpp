/*
 * Checks how an argument list becomes either a set of options or a refusal. Parse returns a result
 * that tests as true when the list is good; otherwise the result is empty and the caller's error
 * text says why. One test reads many options back from a single long list, and the other goes
 * through a table of bad lists, one mistake at a time.
 */
#include <gtest/gtest.h>

#include "game/app/CommandLine.h"

namespace bw::game {
namespace {

// Flags and options with values are mixed on purpose: a flag must not swallow the word after it,
// as with --autoplay followed by --levels 10.
TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto cl = CommandLine::Parse({"--headless",
                                  "--data-dir",
                                  "/tmp/d",
                                  "--scene",
                                  "2",
                                  "--seconds",
                                  "4.5",
                                  "--frames",
                                  "30",
                                  "--scene-file",
                                  "x.json",
                                  "--log",
                                  "run.log",
                                  "--screenshot",
                                  "s.png",
                                  "--autoplay",
                                  "--levels",
                                  "10",
                                  "--show-fps",
                                  "--promo-server",
                                  "http://127.0.0.1:8765",
                                  "--skip-intro-and-drivers",
                                  "--bench-frames",
                                  "600",
                                  "--testlevels",
                                  "--keep-running",
                                  "--clumsy",
                                  "3",
                                  "--bake-nav-meshes",
                                  "/tmp/nav"},
                                 error);
    // Stops here if the list was refused, since everything below dereferences the result.
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->sceneIndex, 2);
    EXPECT_DOUBLE_EQ(*cl->seconds, 4.5);
    EXPECT_EQ(*cl->frames, 30);
    EXPECT_EQ(cl->sceneFile, "x.json");
    EXPECT_EQ(cl->logFile, "run.log");
    EXPECT_EQ(cl->screenshot, "s.png");
    EXPECT_TRUE(cl->autoplay);
    EXPECT_EQ(cl->levels, 10);
    EXPECT_TRUE(cl->showFps);
    EXPECT_EQ(cl->promoServer, "http://127.0.0.1:8765");
    EXPECT_TRUE(cl->skipIntroAndDrivers);
    EXPECT_TRUE(cl->testLevels);
    EXPECT_TRUE(cl->keepRunning);
    // An empty list is valid and gives the defaults.
    EXPECT_FALSE(CommandLine::Parse({}, error)->testLevels) << "the level override is off unless asked for";
    EXPECT_EQ(*cl->benchFrames, 600);
    EXPECT_EQ(cl->clumsy, 3);
    EXPECT_EQ(cl->bakeNavMeshes, "/tmp/nav");
}

// Each row pairs a bad list with text that the error must contain. "1x" shows that a number must
// use up the whole word, and "nan" that a value which reads as a floating-point number can still
// be refused. The row with --mode 1 and --level -2 supplies the mode so that the level's own check
// is reached. "--levels 0" lacks --autoplay too, yet must be refused for its value, so that check
// comes first.
TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number, not 'ten'"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds"},
        {{"--scene", "1x"}, "--scene needs a build index"},
        {{"--mode", "4"}, "--mode needs a game mode 0..3, not '4'"},
        {{"--level", "3"}, "--level needs --mode"},
        {{"--ads", "maybe"}, "--ads needs fill, nofill or fail, not 'maybe'"},
        {{"--bench-frames", "0"}, "--bench-frames needs a number of frames (1, 2, ...), not '0'"},
        {{"--levels", "0"}, "--levels needs a number of levels (1, 2, ...), not '0'"},
        {{"--clumsy", "-1"}, "--clumsy needs a seed (0, 1, ...), not '-1'"},
        {{"--mode", "1", "--level", "-2"}, "--level needs a level number"},
        {{"--promo-server", "file:///etc/passwd"}, "--promo-server needs an http:// or https:// address"},
        {{"--data-dir", ""}, "--data-dir needs a path, not an empty text"},
        {{"--scene-file", ""}, "--scene-file needs a path"},
        {{"--bake-nav-meshes", ""}, "--bake-nav-meshes needs a path"},
        {{"--levels", "3"}, "--levels needs --autoplay"},
    };
    for (const auto& [args, message] : cases) {
        // A fresh text for each row keeps an earlier message from satisfying a later check.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error));
        // Looks for a part of the message, so a row may leave out its ending.
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace bw::game
