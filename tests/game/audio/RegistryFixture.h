#pragma once
// An engine with sound registries copied from small template documents: entries are written as
// JSON, sources "a" and "b" and the extra source "any" sit under the registry, clips are shipped ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioBehaviours.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/audio/AudioManager.h"
#include "game/audio/RegisterAudioManagerBehaviours.h"

namespace bw::game::test {

class RegistryFixture : public ::testing::Test {
protected:
    RegistryFixture() {
        RegisterAudioBehaviours();
        RegisterAudioManagerBehaviours();
    }

    /// A registry whose `sounds` list is `soundsJson`, created now; its first frame is the next one.
    AudioManager& NewRegistry(const std::string& soundsJson) {
        const std::string text =
            R"({"object": {"name": "Registry", "components": [{"type": "AudioManager", "fields": {
            "anysoundAS": "any", "sounds": )" +
            soundsJson + R"(}}], "children": [)" + SourceChild("a") + ", " + SourceChild("b") + ", " +
            SourceChild("any") + "]}}";
        std::string error;
        std::shared_ptr<Template> document = Template::FromText(text, "registry.json", error);
        EXPECT_TRUE(document) << error;
        LogCapture log;
        SceneObject* copy = document ? engine.Instantiate(*document) : nullptr;
        EXPECT_TRUE(copy) << (log.Lines().empty() ? "" : log.Lines().front().text);
        return *copy->Get<AudioManager>();
    }
    /// A registry from an asset template, created now.
    AudioManager& NewRegistryFromAsset(const std::string& relativePath) {
        std::shared_ptr<Template> shipped = engine.assets().Load<Template>(relativePath);
        EXPECT_TRUE(shipped) << relativePath;
        SceneObject* copy = shipped ? engine.Instantiate(*shipped) : nullptr;
        EXPECT_TRUE(copy);
        return *copy->Get<AudioManager>();
    }

    AudioSource& SourceOf(AudioManager& registry, const char* childName) {
        return *registry.object().FindChild(childName)->Get<AudioSource>();
    }
    std::shared_ptr<AudioClip> Clip(const std::string& relativePath) {
        return engine.assets().Load<AudioClip>(relativePath);
    }

    Engine engine;

private:
    static std::string SourceChild(const std::string& id) {
        return R"({"id": ")" + id + R"(", "name": ")" + id +
               R"(", "components": [{"type": "AudioSource", "fields": {"playOnActivation": false}}]})";
    }
};

}  // namespace bw::game::test
