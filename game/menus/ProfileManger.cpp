#include "game/menus/ProfileManger.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/StoreService.h"

namespace bw::game {

void ProfileManger::OnActivated() {
    KeyValueStore& store = StoreService::Of(engine());
    const std::string name = store.GetString(kNameKey);
    Log::Info("name on enable =" + name);
    ShowAvatar(store.GetInt(kAvatarKey, 0));
    ShowName(name);
}

void ProfileManger::SelectAvaterBtn(int num) {
    StoreService::Of(engine()).SetInt(kAvatarKey, num);
    ShowAvatar(num);
}

void ProfileManger::ReadStrinInput() {
    const std::string name = namefield ? namefield->Text() : std::string();
    StoreService::Of(engine()).SetString(kNameKey, name);
    ShowName(name);
}

// A stored index outside the set (an older build had more avatars, or the store was edited) shows
// the nearest avatar; the stored value is left as it is.
void ProfileManger::ShowAvatar(int num) {
    if (avatar.empty()) return;
    const int shown = std::clamp(num, 0, int(avatar.size()) - 1);
    if (shown != num)
        Log::Warning("Avatar_num " + std::to_string(num) + " is outside the avatar set; showing " +
                     std::to_string(shown));
    for (UiImage* image : {profilepanel_avatar.Get(), menu_avatar.Get()})
        if (image) image->texture = avatar[shown];
}

void ProfileManger::ShowName(const std::string& name) {
    for (UiText* text : {menu_name.Get(), panel_name.Get()})
        if (text) text->text = name;
}

}  // namespace bw::game
