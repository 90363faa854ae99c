#pragma once
// A plain link button: OpenInhouseAds(address) opens the address unless it is empty. Buttons that
// name an address in the scene (`address`) call it when clicked.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class InhouseAd final : public Behaviour {
public:
    std::string address;  // what a click on the button of this object opens; empty: nothing

    static void Describe(FieldTable<InhouseAd>& t) { t.Field("address", &InhouseAd::address); }

    void OpenInhouseAds(const std::string& str);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OpenAddress() { OpenInhouseAds(address); }
};

}  // namespace bw::game
