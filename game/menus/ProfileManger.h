#pragma once
// The player's profile: a name typed in a text field and an avatar chosen from a set, shown on the
// profile panel and on the menu. Both are stored under keys of their own.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTextInput.h"

namespace bw::game {

class ProfileManger final : public Behaviour {
public:
    static constexpr const char* kAvatarKey = "Avatar_num";
    static constexpr const char* kNameKey = "player_name";

    std::vector<std::shared_ptr<Texture>> avatar;
    Handle<UiImage> profilepanel_avatar, menu_avatar;
    Handle<UiText> menu_name, panel_name;
    Handle<UiTextInput> namefield;

    static void Describe(FieldTable<ProfileManger>& t) {
        t.Field("avatar", &ProfileManger::avatar);
        t.Field("profilepanel_avatar", &ProfileManger::profilepanel_avatar);
        t.Field("menu_avatar", &ProfileManger::menu_avatar);
        t.Field("menu_name", &ProfileManger::menu_name);
        t.Field("panel_name", &ProfileManger::panel_name);
        t.Field("namefield", &ProfileManger::namefield);
    }

    void SelectAvaterBtn(int num);
    void ReadStrinInput();

protected:
    void OnActivated() override;

private:
    void ShowAvatar(int num);
    void ShowName(const std::string& name);
};

}  // namespace bw::game
