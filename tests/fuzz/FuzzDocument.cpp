// Scene and template documents, as the loader reads them from a file: any input is refused with a
// message or built, never a crash. The shipped assets folder answers the asset paths they name.
#include "engine/core/DocumentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/app/RegisterBehaviours.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bw::Engine* engine = [] {
        bw::Log::SetEchoToStderr(false);
        bw::game::RegisterEngineBehaviours();
        bw::game::RegisterGameBehaviours();
        return new bw::Engine();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto source = bw::Template::FromText(text, "fuzz.json", error)) {
        bw::DocumentLoader::BuildTemplate(*engine, *source, error);
    } else {
        const std::filesystem::path file = bw::fuzz::WriteInput(data, size, "fuzz.json");
        bw::Scene scene("fuzz", -1);
        bw::DocumentLoader::BuildSceneFile(*engine, file, scene, error);
    }
    engine->assets().UnloadUnused();
    return 0;
}
