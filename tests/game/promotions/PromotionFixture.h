/*
 * Gives the promotion tests a private engine, a temporary folder and static handler state that is
 * reset around each test. The constructor prepares the folder, the memory report and the fake
 * services; a test then calls StartService to create the service and Pump to run frames. The
 * analytics sinks write into the same folder, and Events reads their files back. State kept in
 * statics outlives the engine, so it is reset on the way in and again on the way out.
 */
#pragma once
// The promotion service on an object of its own, talking to a loopback server, with the events of
// both analytics sinks and the log readable, and a memory report of the test's choosing.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/RecordingServices.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "game/promotions/UTM_Class.h"
#include "game/promotions/UTM_Handler.h"
#include "support/LoopbackServer.h"

namespace bw::test {

/// A small PNG of one colour.
inline std::string PngBytes(int width, int height, unsigned char shade) {
    // The shade fills the alpha byte too, so 200 gives a partly transparent grey. An 8 by 4
    // picture takes 128 bytes.
    std::vector<unsigned char> rgba(std::size_t(width) * height * 4, shade);
    std::string png;
    // The writer passes its output to the callback, which appends, so the result is right however
    // many pieces arrive. The last argument is the row length in bytes.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
        },
        &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

class PromotionFixture : public ::testing::Test {
protected:
    PromotionFixture() {
        game::UTM_Handler::ForgetPromotions();
        game::UTM_Class::commandLineServer.clear();
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a literal.
        char pattern[] = "/tmp/breakwater-promo-XXXXXX";
        folder = mkdtemp(pattern);
        // The folder must exist before this writes into it, and the report must exist before a
        // service starts and reads it.
        SetMemoryAvailableKilobytes(8'000'000);
        game::UTM_Handler::meminfoPath = folder / "meminfo";
        services = &engine.AddSystem(std::make_unique<RecordingServices>());
        StoreService::Install(engine, std::make_unique<MemoryStore>());
        AnalyticsSdk::Of(engine).SetDataFolder(folder);
        EngineAnalytics::Of(engine).SetDataFolder(folder);
    }
    ~PromotionFixture() override {
        game::UTM_Handler::ForgetPromotions();
        game::UTM_Handler::meminfoPath = "/proc/meminfo";
        std::filesystem::remove_all(folder);
    }

    void SetMemoryAvailableKilobytes(long kilobytes) {
        std::ofstream(folder / "meminfo")
            << "MemTotal:       16000000 kB\nMemFree:         100000 kB\nMemAvailable:   " << kilobytes
            << " kB\n";
    }

    /// The service object, pointed at `serverBase` (empty: no server), started at once.
    void StartService(const std::string& serverBase) {
        SceneObject& object = engine.CreateObject("UTM");
        // Both components are added while the object is inactive, so the address is set and the
        // handler exists before activation lets either run.
        object.SetActive(false);
        service = &object.Add<game::UTM_Class>();
        service->serverAddress = serverBase;
        handler = &object.Add<game::UTM_Handler>();
        object.SetActive(true);
    }

    /// Runs `seconds` of frames, letting every exchange finish before each frame.
    void Pump(double seconds) {
        HttpClient& client = HttpClient::Of(engine);
        for (double t = 0; t < seconds; t += Clock::kHeadlessFrameSeconds) {
            // Waiting before the frame makes results depend on frame time and not on network
            // speed. An exchange begun in the last frame may still be running on return.
            client.WaitUntilIdle();
            engine.RunFrame(Clock::kHeadlessFrameSeconds);
        }
    }

    std::vector<nlohmann::json> Events(const char* relative) const {
        std::vector<nlohmann::json> events;
        std::ifstream in(folder / relative);
        // Each line is one JSON event. A file that was never written gives an empty list, which
        // tests use to show that nothing was sent.
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }
    std::vector<std::string> EventNames(const char* relative) const {
        std::vector<std::string> names;
        for (const auto& e : Events(relative)) names.push_back(e["name"]);
        return names;
    }
    int CountEvent(const char* relative, const std::string& name) const {
        int n = 0;
        for (const auto& e : EventNames(relative)) n += e == name;
        return n;
    }

    std::filesystem::path folder;
    Engine engine;
    RecordingServices* services = nullptr;
    game::UTM_Class* service = nullptr;
    game::UTM_Handler* handler = nullptr;
};

}  // namespace bw::test
