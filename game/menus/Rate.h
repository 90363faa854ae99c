#pragma once
// A stand-alone rating widget: a panel of stars; more than three open the game's store page.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"

namespace bw::game {

class Rate final : public Behaviour {
public:
    static constexpr int kStarsThatRate = 4;

    Handle<SceneObject> RatePanel;
    std::vector<Handle<UiImage>> stars;
    std::shared_ptr<Texture> starimg, Starimggray;  // lit and unlit
    int StarsCount = 0;

    static void Describe(FieldTable<Rate>& t) {
        t.Field("RatePanel", &Rate::RatePanel);
        t.Field("stars", &Rate::stars);
        t.Field("starimg", &Rate::starimg);
        t.Field("Starimggray", &Rate::Starimggray);
    }

    void Ratebtn();
    void RateNow();
    void RateNO();
    void Starsclick(int n);
};

}  // namespace bw::game
