/*
 * Claims the shared instance on creation, then loads the three saved records. Calling Instantiate
 * again on the object that already holds the instance changes nothing.
 */
#include "game/state/DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace bw::game {

void DataManager::OnCreated() {
    Instantiate();
    Init();
}

void DataManager::Instantiate() {
    if (instance) {
        if (instance != this) engine().Destroy(object());
        return;
    }
    instance = this;
    object().KeepAcrossSceneLoads();
}

void DataManager::Init() {
    gameData.LoadGameData();
    playerData.LoadPlayerData();
    weaponStoreData.LoadWeaponStoreData();
    Log::Info("Data loaded");
}

}  // namespace bw::game
