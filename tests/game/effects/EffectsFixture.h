#pragma once
// An engine on a temporary assets folder with scripted input, the UI and sound behaviours and the
// interface effects, plus builders that copy small template documents into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioBehaviours.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RegisterUiBehaviours.h"
#include "game/audio/RegisterAudioManagerBehaviours.h"
#include "game/effects/RegisterEffectsBehaviours.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/CheckoutAssets.h"

namespace bw::game::test {

class EffectsFixture : public ::testing::Test {
protected:
    EffectsFixture() {
        RegisterUiBehaviours();
        RegisterAudioBehaviours();
        RegisterAudioManagerBehaviours();
        RegisterEffectsBehaviours();
    }

    /// A copy of the template document `text`, created now.
    SceneObject& Spawn(const std::string& text) {
        std::string error;
        std::shared_ptr<Template> document = Template::FromText(text, "effects-test.json", error);
        EXPECT_TRUE(document) << error;
        LogCapture log;
        SceneObject* copy = document ? engine.Instantiate(*document) : nullptr;
        EXPECT_TRUE(copy) << (log.Lines().empty() ? "" : log.Lines().front().text);
        return *copy;
    }

    /// A sound registry whose only entry is the shipped flash sound, past its first frame; returns
    /// the source the flash plays on.
    AudioSource& FlashSoundRegistry() {
        const std::filesystem::path clip = "sounds/flash.wav";
        std::filesystem::create_directories(assets.Root() / clip.parent_path());
        std::filesystem::copy_file(bw::test::CheckoutAssets() / clip, assets.Root() / clip);
        SceneObject& registry = Spawn(R"({"object": {"name": "Registry", "components": [
            {"type": "AudioManager", "fields": {"sounds": [
                {"audioname": "flash", "source": "flash", "clip": "sounds/flash.wav"}]}}],
          "children": [{"id": "flash", "name": "Flash", "components": [
            {"type": "AudioSource", "fields": {"playOnActivation": false}}]}]}})");
        Frame();
        return *registry.FindChild("Flash")->Get<AudioSource>();
    }

    void Frame() { engine.RunFrame(Clock::kHeadlessFrameSeconds); }

    bw::test::AssetFolder assets;
    ScriptedInput script;
    Engine engine{EngineSettings{assets.Root()}};
    Input& input = engine.AddSystem(std::make_unique<Input>(script));
};

}  // namespace bw::game::test
