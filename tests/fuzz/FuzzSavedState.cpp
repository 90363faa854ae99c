// The saved-state reader on any file where the save should be: it opens (or moves the file aside and
// starts afresh) and every saved record loads, never a crash.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreService.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/WeaponStoreData.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bw::Engine* engine = [] {
        bw::Log::SetEchoToStderr(false);
        return new bw::Engine();
    }();
    const std::filesystem::path file = bw::fuzz::WriteInput(data, size, "save.db");
    bw::StoreService::Install(*engine, bw::SqliteStore::Open(file));
    bw::game::GameData(*engine).LoadGameData();
    bw::game::PlayerData(*engine).LoadPlayerData();
    bw::game::WeaponStoreData(*engine).LoadWeaponStoreData();
    bw::StoreService::Install(*engine, nullptr);  // closes the file before the next input replaces it
    return 0;
}
