/*
 * Turns the argument list into a CommandLine, or into nullopt with one error text. Parse walks the
 * arguments once; options that take a value pull the next argument through its lambdas, numbers go
 * through ParseNumber, and ranges are checked on the spot. Rules that tie two options together
 * wait until the walk is over, so the order of options does not matter. An option given twice
 * keeps its last value. The usage text is separate from the parsing, so a new option has to be
 * added to both.
 */
#include "game/app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace bw::game {
namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves ptr short of the end and fails. Empty text, a leading space or plus sign, and a
// value too large for Number fail too, and on a from_chars error `out` keeps its old value. The
// locale plays no part.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The text is a string literal, so it stays valid for the whole run and nobody frees it.
const char* CommandLine::Usage() {
    return "usage: breakwater [options]\n"
           "  --headless         no window and no sound; simulated clock at 1/60 s per frame\n"
           "  --data-dir DIR     where saved state lives (default $XDG_DATA_HOME/breakwater)\n"
           "  --scene N          start with the scene of build index N (0 splash, 1 menu, 2 gameplay)\n"
           "  --scene-file PATH  run a scene document instead of the build list\n"
           "  --seconds S        stop after S seconds\n"
           "  --frames N         stop after N frames\n"
           "  --bench-frames N   draw N frames, then print one line: their count, median and p99 time in ms\n"
           "  --screenshot FILE  write a PNG of the last frame (headless too, through offscreen GL)\n"
           "  --log FILE         also write the log to FILE\n"
           "  --mode M --level L store game mode M (0 stunts, 1 GT stunts, 2 race, 3 parking) and its level "
           "L\n"
           "  --ads fill|nofill|fail  whether ad loads succeed, find no ad, or fail to show (default fill)\n"
           "  --autoplay         a computer driver plays the level along its route; exits 0 when it "
           "completes\n"
           "  --levels K         with --autoplay: play K levels in a row, pressing next after each (default "
           "1)\n"
           "  --show-fps         show the frame-rate read-out from the start (F3 switches it)\n"
           "  --promo-server URL the promotion server, e.g. http://127.0.0.1:8765 (default: none)\n"
           "  --skip-intro-and-drivers  start every level in the car: no intro, no driver selection\n"
           "  --testlevels       development: the level selection opens every mode and its first levels\n"
           "  --bake-nav-meshes DIR  development: build every navigation mesh afresh and write its tile "
           "into DIR\n"
           "  --clumsy SEED      with --autoplay: the driver brakes late, takes bends fast and wanders with "
           "the "
           "wheel\n"
           "  --keep-running     with --autoplay: the game goes on after the levels, for a player to carry "
           "on\n"
           "  --help             this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    // cl.levels starts at 1, so the number alone cannot tell an explicit "--levels 1" from no
    // option at all.
    bool levelsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to this element, not to the index: it still names the option after `value`
        // has moved i on, so the error texts built later name the right one.
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option. In "--log --headless" the log file is therefore named "--headless"
        // and headless stays false.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // An empty path would quietly mean the default (for --data-dir: the player's real save).
        auto path = [&](std::string& out) {
            if (!value(out)) return false;
            if (!out.empty()) return true;
            error = a + " needs a path, not an empty text";
            return false;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--keep-running") {
            cl.keepRunning = true;
        } else if (a == "--testlevels") {
            cl.testLevels = true;
        } else if (a == "--skip-intro-and-drivers") {
            cl.skipIntroAndDrivers = true;
        } else if (a == "--levels") {
            if (!value(v)) return std::nullopt;
            // ParseNumber writes straight into cl.levels; a refused value does no harm because the
            // whole cl is dropped with the nullopt.
            if (!ParseNumber(v, cl.levels) || cl.levels < 1) {
                error = "--levels needs a number of levels (1, 2, ...), not '" + v + "'";
                return std::nullopt;
            }
            levelsGiven = true;
        } else if (a == "--show-fps") {
            cl.showFps = true;
        } else if (a == "--promo-server") {
            if (!value(cl.promoServer)) return std::nullopt;
            // rfind with position 0 can match only at the start, which makes it a prefix test. An
            // empty address fails it as well, so having no server is expressed by leaving the
            // option out.
            if (cl.promoServer.rfind("http://", 0) != 0 && cl.promoServer.rfind("https://", 0) != 0) {
                error = "--promo-server needs an http:// or https:// address, not '" + cl.promoServer + "'";
                return std::nullopt;
            }
        } else if (a == "--clumsy") {
            int seed = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, seed) || seed < 0) {
                error = "--clumsy needs a seed (0, 1, ...), not '" + v + "'";
                return std::nullopt;
            }
            // The field is optional, so seed 0 still counts as asking for the clumsy driver.
            cl.clumsy = seed;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the list still gives an error
            // instead of the help.
            cl.help = true;
        } else if (a == "--data-dir") {
            if (!path(cl.dataDir)) return std::nullopt;
        } else if (a == "--scene-file") {
            if (!path(cl.sceneFile)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!path(cl.screenshot)) return std::nullopt;
        } else if (a == "--log") {
            if (!path(cl.logFile)) return std::nullopt;
        } else if (a == "--bake-nav-meshes") {
            if (!path(cl.bakeNavMeshes)) return std::nullopt;
        } else if (a == "--ads") {
            if (!value(cl.ads)) return std::nullopt;
            // The match is exact, case included, so only these three words reach ParseAdFillMode
            // in the runner.
            if (cl.ads != "fill" && cl.ads != "nofill" && cl.ads != "fail") {
                error = "--ads needs fill, nofill or fail, not '" + cl.ads + "'";
                return std::nullopt;
            }
        } else if (a == "--mode" || a == "--level") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            bool isMode = a == "--mode";
            // Only the mode has an upper bound here, so "--mode 4" is refused while "--level 4"
            // passes.
            if (!ParseNumber(v, n) || n < 0 || (isMode && n > 3)) {
                error = a + (isMode ? " needs a game mode 0..3" : " needs a level number (0, 1, ...)") +
                        ", not '" + v + "'";
                return std::nullopt;
            }
            (isMode ? cl.mode : cl.level) = n;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            // Only negative numbers are refused; an index past the end of the build list passes
            // here.
            if (!ParseNumber(v, cl.sceneIndex) || cl.sceneIndex < 0) {
                error = "--scene needs a build index (0, 1, 2, ...), not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // from_chars reads "inf" and "nan" as valid doubles, hence the isfinite test; NaN
            // would also slip through s < 0, since every comparison with it is false. Zero is
            // accepted.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            cl.seconds = s;
        } else if (a == "--frames" || a == "--bench-frames") {
            const bool timed = a == "--bench-frames";
            long n = 0;
            if (!value(v)) return std::nullopt;
            // A benchmark needs at least one frame to have a median, while "--frames 0" is a valid
            // limit that is already reached when the frame loop starts.
            if (!ParseNumber(v, n) || n < (timed ? 1 : 0)) {
                error = a + (timed ? " needs a number of frames (1, 2, ...)" : " needs a whole number") +
                        ", not '" + v + "'";
                return std::nullopt;
            }
            (timed ? cl.benchFrames : cl.frames) = n;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Level numbers belong to a mode, so a level alone would not say whose progress to store. A
    // mode alone is fine: the runner then takes level 0.
    if (cl.level && !cl.mode) {
        error = "--level needs --mode";
        return std::nullopt;
    }
    if (levelsGiven && !cl.autoplay) {
        error = "--levels needs --autoplay (it counts the levels the computer driver plays)";
        return std::nullopt;
    }
    return cl;
}

}  // namespace bw::game
