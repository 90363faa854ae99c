// The two halves of the window smoke check's drive (tests/window-smoke.sh). First, where the gas,
// pause and resume buttons of the shipped driving screen are laid out, for the window's size and
// for the full-screen size, so xdotool presses them there. Then the pictures taken in the window:
// the held gas moved the car, the pause click opened the pause panel, and F11 (with no window
// manager) put the whole picture on the screen. Both are skipped unless the script asks for them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/gameplay/DrivingButtonPress.h"
#include "game/gameplay/PausePanel.h"
#include "tests/game/content/ShippedGameplay.h"
#include "tests/support/Picture.h"

namespace bw::game::test {
namespace {

using bw::test::LoadPicture;
using bw::test::Picture;

// The window the game opens, and the virtual screen it goes full screen on.
constexpr Vec2 kWindow{1280, 720};
constexpr Vec2 kFullScreen{1600, 900};

std::string SizeKey(Vec2 pixels) {
    return std::to_string(int(pixels.x)) + "x" + std::to_string(int(pixels.y));
}

class DrivingWindow : public ShippedGameplay {
protected:
    /// "1280x720 gas 1075 470 170 210": an element's rectangle (left, top, width, height) with the
    /// origin at the top left, as X has it.
    void Write(std::ostream& out, Vec2 screen, const char* name, const SceneObject& element) {
        const Rect r = UiRect::ScreenRectOf(element);
        out << SizeKey(screen) << ' ' << name << ' ' << std::lround(r.x) << ' '
            << std::lround(screen.y - r.y - r.height) << ' ' << std::lround(r.width) << ' '
            << std::lround(r.height) << '\n';
    }
};

TEST_F(DrivingWindow, WritesWhereGasPauseAndResumeAre) {
    const char* file = std::getenv("BREAKWATER_LAYOUT_OUT");
    if (!file) GTEST_SKIP() << "run by the window smoke check, which presses these buttons in a window";
    std::ofstream out(file);
    for (Vec2 screen : {kWindow, kFullScreen}) {
        GameManager* game = StartLevel(screen);
        ASSERT_TRUE(game && game->pauseSceneBtn && game->pausePanel);
        for (DrivingButtonPress* press : game->gameplayPanelObj->GetAllInChildren<DrivingButtonPress>())
            if (press->button == DrivingButton::Gas) Write(out, screen, "gas", press->object());
        Write(out, screen, "pause", game->pauseSceneBtn->object());
        Tap(CentreOf(game->pauseSceneBtn->object()));
        const PausePanel* panel = game->pausePanel->Get<PausePanel>();
        ASSERT_TRUE(panel && panel->resumeBtn && game->pausePanel->ActiveInHierarchy());
        Write(out, screen, "resume", panel->resumeBtn->object());
    }
    EXPECT_TRUE(out.good());
}

// What the script hands over: its pictures and the layout it pressed by.
class WindowShots : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("BREAKWATER_WINDOW_SHOTS");
        if (!folder) GTEST_SKIP() << "run by the window smoke check, which photographs a real window";
        shots = folder;
        std::ifstream in(shots / "layout.txt");
        std::string size, name;
        Rect r;
        while (in >> size >> name >> r.x >> r.y >> r.width >> r.height) rects[size + " " + name] = r;
    }

    Picture Shot(const char* name) const { return LoadPicture(shots / name); }
    /// The element's rectangle in a picture of `screen`, top-left origin; empty when the layout does not say.
    Rect Element(Vec2 screen, const std::string& name) const {
        auto found = rects.find(SizeKey(screen) + " " + name);
        return found == rects.end() ? Rect{} : found->second;
    }

    std::filesystem::path shots;
    std::map<std::string, Rect> rects;
};

/// Mean difference per channel between two pictures of one size.
double MeanDifference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i)
        if (i % 4 != 3) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / (double(a.width) * a.height * 3);
}

// The pause panel's backdrop (#37474F at 0.85) over whatever lies below it.
bool IsPauseBackdrop(const unsigned char* px) {
    constexpr int kBackdrop[] = {0x37, 0x47, 0x4F};
    for (int c = 0; c < 3; ++c)
        if (std::abs(px[c] - kBackdrop[c]) > 45) return false;
    return true;
}

bool IsGreenButton(const unsigned char* px) {
    return px[1] > px[0] + 40 && px[1] > px[2] + 40;
}

/// The pause panel fills the whole picture (its backdrop in all four corners) with the green
/// resume button where the layout of that size puts it (looked at beside its caption).
void ExpectPausePanel(const Picture& p, Rect resume, const std::string& what) {
    ASSERT_GT(p.width, 10) << what << ": no picture";
    for (auto [x, y] : {std::pair{4, 4}, {p.width - 5, 4}, {4, p.height - 5}, {p.width - 5, p.height - 5}}) {
        const unsigned char* px = p.At(x, y);
        EXPECT_TRUE(IsPauseBackdrop(px))
            << what << ": at (" << x << ", " << y << ") colour " << int(px[0]) << "," << int(px[1]) << ","
            << int(px[2]) << " is not the pause backdrop";
    }
    ASSERT_GT(resume.width, 16) << "the layout names no resume button";
    const int x = int(resume.x) + 8, y = int(resume.y + resume.height / 2);
    ASSERT_TRUE(x < p.width && y < p.height);
    EXPECT_TRUE(IsGreenButton(p.At(x, y)))
        << what << ": the resume button is not at (" << x << ", " << y << ")";
}

TEST_F(WindowShots, HeldGasMovesTheCarAndPauseOpensThePanel) {
    const Picture still = Shot("still-1.png"), stillLater = Shot("still-2.png"), gas = Shot("gas.png");
    ASSERT_EQ(still.width, int(kWindow.x));
    ASSERT_EQ(still.height, int(kWindow.y));
    ASSERT_EQ(stillLater.rgba.size(), still.rgba.size());
    ASSERT_EQ(gas.rgba.size(), still.rgba.size());
    const double idle = MeanDifference(still, stillLater), driven = MeanDifference(stillLater, gas);
    EXPECT_GT(driven, std::max(4.0, 3 * idle)) << "holding gas changed the view no more than waiting did";

    ExpectPausePanel(Shot("pause.png"), Element(kWindow, "resume"), "after the pause click");
}

TEST_F(WindowShots, FullScreenShowsTheWholePicture) {
    const Picture full = Shot("fullscreen.png");
    ASSERT_EQ(full.width, int(kFullScreen.x));
    ASSERT_EQ(full.height, int(kFullScreen.y));
    ExpectPausePanel(full, Element(kFullScreen, "resume"), "after F11");
}

}  // namespace
}  // namespace bw::game::test
