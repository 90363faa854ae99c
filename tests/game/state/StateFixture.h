#pragma once
// One headless engine (with its in-memory store) per test, and a DataManager made on demand.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/store/StoreService.h"
#include "game/state/DataManager.h"

namespace bw::game::test {

class StateFixture : public ::testing::Test {
protected:
    KeyValueStore& store() { return StoreService::Of(engine); }
    /// A DataManager on a new object; it loads whatever the store holds at this moment.
    DataManager& CreateDataManager() { return engine.CreateObject("Data").Add<DataManager>(); }

    Engine engine;
};

}  // namespace bw::game::test
