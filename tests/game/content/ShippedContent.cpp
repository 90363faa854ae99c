/*
 * Reads the shipped lists and templates for the test tables and gives content tests an engine to
 * copy templates into. The table functions touch only plain files, while ContentTest::Copy goes
 * through the engine's own asset loading and treats any warning as a failure.
 */
#include "tests/game/content/ShippedContent.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/app/RegisterBehaviours.h"
#include "tests/support/CheckoutAssets.h"

namespace bw::game::test {

nlohmann::json ReadShipped(const std::string& path) {
    std::ifstream in(bw::test::CheckoutAssets() / path);
    // The false turns off exceptions: a missing or broken file gives a discarded value, so callers
    // ask is_object() before they look inside.
    return nlohmann::json::parse(in, nullptr, false);
}

std::string ShippedText(const std::string& path) {
    std::ifstream in(bw::test::CheckoutAssets() / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ListedTemplates(const ShippedList& list) {
    const nlohmann::json document = ReadShipped(list.file);
    std::vector<std::string> paths;
    if (!document.is_object() || !document.contains(list.key) || !document[list.key].is_array()) return paths;
    for (const nlohmann::json& entry : document[list.key])
        paths.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    return paths;
}

std::vector<ShippedLevel> AllShippedLevels() {
    std::vector<ShippedLevel> levels;
    for (const ShippedList& list : kLevelLists) {
        const std::vector<std::string> paths = ListedTemplates(list);
        // Numbers count from 0 here; PrintTo and LevelLabel add 1 for people.
        for (size_t i = 0; i < paths.size(); ++i) levels.push_back({list.file, int(i), paths[i]});
    }
    return levels;
}

void ExpectCasesFound(size_t count, const char* table) {
    EXPECT_GT(count, 0u) << table << ": no cases in " << bw::test::CheckoutAssets();
}

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << level.list << " #" << level.number + 1 << " (" << level.path << ")";
}

std::string LevelLabel(const ShippedLevel& level) {
    std::string mode = level.list.substr(level.list.find('/') + 1);
    mode = mode.substr(0, mode.find('.'));
    for (char& c : mode)
        if (c == '-') c = '_';
    const std::string number = std::to_string(level.number + 1);
    // One digit is padded so that names sort in level order: number 8 gives "race_09" and number 9
    // gives "race_10".
    return mode + "_" + (number.size() < 2 ? "0" : "") + number;
}

ContentTest::ContentTest() : engine(EngineSettings{bw::test::CheckoutAssets()}) {
    // Both sets of types are registered before a test can call Copy, whose templates name their
    // behaviours by type.
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
}

SceneObject* ContentTest::Copy(const std::string& path, std::string& error, const Vec3* position) {
    std::shared_ptr<Template> source = engine.assets().Load<Template>(path, &error);
    if (!source) return nullptr;
    // Opened after the load, so it catches only what making the copy logs; a failed load has
    // already filled in the error.
    LogCapture log;
    SceneObject* copy =
        position ? engine.Instantiate(*source, *position, Quat::Identity()) : engine.Instantiate(*source);
    for (const LogLine& line : log.Lines())
        if (line.severity == LogSeverity::Error || line.severity == LogSeverity::Warning) {
            error = line.text;
            return nullptr;
        }
    if (!copy) error = "no copy of " + path;
    return copy;
}

}  // namespace bw::game::test
