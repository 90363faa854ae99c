#pragma once
// The shipped content as the game reads it, the car list and the four modes' level lists, and an
// engine with every behaviour type registered to copy their templates into.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace bw::game::test {

struct ShippedList {
    const char* file;  // under assets/
    const char* key;   // the list's key in it
    size_t minimumEntries;
};

inline constexpr ShippedList kCarList{"cars/cars.json", "carsList", 12};
inline constexpr ShippedList kLevelLists[] = {{"levels/simple-stunt.json", "levels", 30},
                                              {"levels/gt-stunt.json", "levels", 30},
                                              {"levels/race.json", "levels", 30},
                                              {"levels/parking.json", "levels", 30}};
inline constexpr const char* kParkingLevels = "levels/parking.json";

/// A shipped document read as plain JSON; a discarded value when it cannot be read.
nlohmann::json ReadShipped(const std::string& path);
/// A shipped document's text as it is stored (empty when it cannot be read): cheap enough to scan
/// every level for a behaviour when the test tables are made, at the start of every test process.
std::string ShippedText(const std::string& path);

/// The template paths a list names, read as plain JSON so that test tables can be made before
/// any engine exists; empty when the file cannot be read.
std::vector<std::string> ListedTemplates(const ShippedList& list);

struct ShippedLevel {
    std::string list;  // the level list's file
    int number = 0;    // the place in it
    std::string path;  // the template
};
std::vector<ShippedLevel> AllShippedLevels();
/// A case table made from the shipped content must not come out empty: a suite with no cases is
/// listed as one placeholder that passes, and the content would go untested.
void ExpectCasesFound(size_t count, const char* table);

/// "levels/gt-stunt.json #3 (templates/levels/gt-stunt/03.json)" in a test's messages.
void PrintTo(const ShippedLevel& level, std::ostream* out);
/// "gt_stunt_03" for a test's name.
std::string LevelLabel(const ShippedLevel& level);

class ContentTest : public ::testing::Test {
protected:
    ContentTest();

    /// A copy of the template at `path`, at its own placement or at `position` facing +Z; null
    /// with `error` set to the first warning or error logged (or the load failure) when it does
    /// not come to life cleanly.
    SceneObject* Copy(const std::string& path, std::string& error, const Vec3* position = nullptr);

    Engine engine;
};

}  // namespace bw::game::test
