#pragma once
// The owner of the saved state: one per process, kept across scene loads, loading the records once
// when it is created. Everything else reads DataManager::instance's records and changes them through
// their setters.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "game/state/AchievementsData.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/WeaponStoreData.h"

namespace bw::game {

class DataManager final : public Behaviour {
public:
    /// The live DataManager; empty before the first one is created or once it is destroyed.
    static inline Handle<DataManager> instance;

    // A behaviour is only ever made by its object's engine, which is the current one.
    GameData gameData{Engine::Current()};
    PlayerData playerData{Engine::Current()};
    WeaponStoreData weaponStoreData{Engine::Current()};
    AchievementsData achievementData;

    /// The singleton step: the first instance stays for good, a later one destroys its scene object.
    void Instantiate();
    /// Loads GameData, PlayerData and WeaponStoreData from the store, in that order.
    void Init();

protected:
    void OnCreated() override;
};

}  // namespace bw::game
