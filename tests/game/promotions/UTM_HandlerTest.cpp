// The handler's project code and its interstitial promotion, which holds time and sound.
#include "engine/audio/AudioSystem.h"
#include "game/promotions/PromotionFixture.h"

namespace bw::test {
namespace {

using game::UTM_Handler;

TEST(UTM_Abbreviation, StoredCodeElseThePublishersTableElseTheProductName) {
    struct Case {
        const char* applicationId;
        const char* stored;  // null: nothing stored yet
        const char* code;
    };
    for (const Case& c :
         {Case{"com.breakwater.game", nullptr, "BW"}, Case{"com.someone.else", nullptr, "Breakwater"},
          Case{"com.breakwater.game", "XY", "XY"}}) {
        // A new engine and store for each case, so a code kept by one case cannot be found by the
        // next.
        Engine engine;
        engine.AddSystem(std::make_unique<RecordingServices>(c.applicationId));
        StoreService::Install(engine, std::make_unique<MemoryStore>());
        // Stored before the handler is created, as on a launch that follows an earlier one. The
        // key's spelling is part of the saved data and must match the handler's.
        if (c.stored) StoreService::Of(engine).SetString("Abbrivation", c.stored);
        auto& handler = engine.CreateObject("UTM").Add<UTM_Handler>();
        EXPECT_EQ(handler.GetProjectAbbreviation(), c.code) << c.applicationId;
        // Checked in every case: a code that came from the table or the product name must have
        // been written back, and a stored one must be unchanged.
        EXPECT_EQ(StoreService::Of(engine).GetString("Abbrivation"), c.code) << "kept for the next launch";
    }
}

class InterstitialPromotionTest : public PromotionFixture {
protected:
    // The service starts without a server, so nothing is downloaded and each test fills the list
    // itself. The promotion object is made second because its parent is the handler's object.
    InterstitialPromotionTest() {
        StartService("");
        SceneObject& promotion = engine.CreateObject("interstitialUTM", &handler->object());
        promotion.SetActive(false);
    }
    SceneObject& Promotion() { return *handler->GetInterstitialObject(); }
};

TEST_F(InterstitialPromotionTest, WithNothingLoadedOnlyTheTimeScaleIsSet) {
    handler->ShowInterstitialUTM(0.5f);
    EXPECT_FLOAT_EQ(engine.clock().TimeScale(), 0.5f);
    EXPECT_FALSE(Promotion().ActiveSelf());
}

TEST_F(InterstitialPromotionTest, HoldsTimeAndSoundUntilClosed) {
    // The list is static and stays null until something is loaded, so the test creates it. The
    // fixture's destructor forgets the promotions afterwards.
    UTM_Handler::interstitialList = std::make_unique<std::vector<game::ImageData>>();
    game::Variables record;
    record.title = "gull";
    UTM_Handler::interstitialList->emplace_back(record,
                                                std::make_shared<Texture>(Image{1, 1, {0, 0, 0, 255}}));
    AudioSystem& audio = AudioSystem::Of(engine);
    // The argument is the time scale to return to on closing, not the one used while the promotion
    // shows: 1 is passed, 0 is read during it, and 1 again after.
    handler->ShowInterstitialUTM(1);
    EXPECT_EQ(engine.clock().TimeScale(), 0);
    EXPECT_TRUE(audio.Paused());
    EXPECT_TRUE(Promotion().ActiveSelf());
    handler->CloseInterstitialUTM();
    EXPECT_EQ(engine.clock().TimeScale(), 1);
    EXPECT_FALSE(audio.Paused()) << "sound goes back to how it was";
    EXPECT_FALSE(Promotion().ActiveSelf());

    audio.SetPaused(true);  // already held by something else: it stays held after the promotion
    handler->ShowInterstitialUTM(0.25f);
    handler->CloseInterstitialUTM();
    EXPECT_TRUE(audio.Paused());
    // Time and sound are restored separately: the scale becomes the 0.25 passed in, while the
    // sound keeps its earlier pause.
    EXPECT_FLOAT_EQ(engine.clock().TimeScale(), 0.25f);
}

}  // namespace
}  // namespace bw::test
