#pragma once
// The sound registry: plays the game's named sounds and the background music through its authored
// entries, plays callers' own clips on one extra source, and applies the stored master volume at its
// first frame. One lives at a time and survives scene loads; a newer registry replaces an older one.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "game/audio/Sound.h"
#include "game/audio/SoundsID.h"

namespace bw::game {

class AudioManager final : public Behaviour {
public:
    static constexpr std::string_view kFirstCheckKey =
        "FirstCheck";  // int: 1 once the game has started before
    static constexpr std::string_view kSoundControlKey = "SoundControl";  // float: master volume 0..1
    static constexpr float kFirstLaunchMasterVolume = 0.55f;

    std::vector<Sound> sounds;  // searched in order; the first entry with the id's name wins

    static void Describe(FieldTable<AudioManager>& t) {
        t.Field("sounds", &AudioManager::sounds);
        t.Field("anysoundAS", &AudioManager::anysoundAS);
    }

    /// The live registry, or nullptr.
    static AudioManager* Instance() { return instance_.Get(); }

    /// Starts the named sound from its beginning unless it is already playing; silent for an id
    /// without an entry or an entry without a source.
    void PlaySound(SoundsID name);
    /// The named entry's source; nullptr when no entry has that name (or it has no source).
    AudioSource* GetAudioSource(SoundsID audioName) const;
    /// Sets the named entry's source volume; logs "<name>Not found" when there is no such source.
    void SetAudioVolume(SoundsID audioID, float volume);
    /// Plays a caller's clip on the extra source, replacing whatever it was playing.
    void PlayAnyOneShotSound(std::shared_ptr<AudioClip> audioClip, float volume, bool isLoop);
    void StopAnySound();
    /// The menu framework reports back (0) and next (1) presses here; no sound answers them.
    void ClickButton(int v) { (void)v; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    const Sound* Find(SoundsID id) const;
    void ApplyStoredMasterVolume();

    static inline Handle<AudioManager> instance_;
    Handle<AudioSource> anysoundAS;  // the extra source for clips that callers bring
};

}  // namespace bw::game
