#pragma once
// Loads a scene by build index when the button on the same object is clicked.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class LoadSceneOnClick final : public Behaviour {
public:
    int buildIndex = 2;  // the scene to load

    static void Describe(FieldTable<LoadSceneOnClick>& t) { t.Field("buildIndex", &LoadSceneOnClick::buildIndex); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Load();
};

}  // namespace bw::game
