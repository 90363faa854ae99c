#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace bw::test {
namespace {

// Counts its own animate calls; the first one adds more systems, as a first tween started from a
// callback adds the tween runner.
class Grower : public EngineSystem {
public:
    explicit Grower(Engine& engine, int* calls) : engine_(engine), calls_(calls) {}
    void Animate(const Clock&) override {
        ++*calls_;
        if (!grown_) {
            grown_ = true;
            for (int i = 0; i < 64; ++i)
                engine_.AddSystem(std::make_unique<Grower>(engine_, calls_)).grown_ = true;
        }
    }

private:
    Engine& engine_;
    int* calls_;
    bool grown_ = false;
};

TEST(EngineSystems, AddedDuringAPhaseJoinFromTheNextOne) {
    Engine engine;
    int calls = 0;
    engine.AddSystem(std::make_unique<Grower>(engine, &calls));
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(calls, 1);
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(calls, 1 + 65);
}

}  // namespace
}  // namespace bw::test
