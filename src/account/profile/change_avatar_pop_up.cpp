/*
 * Lets the player try avatars in a preview and send the chosen one to the server. Opening marks
 * the stored avatar, a click on another moves the mark and the preview, and only
 * ConfirmChangeAvatar sends the choice. Closing leads back to the profile when the pop-up was
 * opened from there.
 */
#include "account/profile/change_avatar_pop_up.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "foundations/popups/ui_animations.h"
#include "model/account/account_data.h"
#include "server/operations/account.h"

namespace brinvale {

void AvatarItem::SetIndex(int number, bool isSelected, std::function<void(int)> onClicked) {
    index = number;
    callback = std::move(onClicked);
    UpdateFrame(isSelected);
}

void AvatarItem::LoadAvatar() {
    config.avatarImage.SetSprite(AvatarPicture(GetEngine().resources, index));
}

void AvatarItem::ClickThisAvatar() {
    Select();
    if (callback) callback(index);
}

void AvatarItem::UpdateFrame(bool isSelected) {
    config.selected_frame.SetActive(isSelected);
    config.unselected_frame.SetActive(!isSelected);
}

void ChangeAvatarPopUp::OpenChangeAvatar() {
    previousSelectedIndex = config.data.account.playerSettings.Avatar;
    config.previewImage.SetSprite(AvatarPicture(GetEngine().resources, previousSelectedIndex));
    for (int cell = 0; cell < TOTAL_NUM_AVATARS; ++cell) {
        AvatarItem& item = *config.loadedAvatars[cell];
        // Cells count from 0 and avatars from 1, so cell 2 holds avatar 3. SetIndex has to run
        // before LoadAvatar, which picks the picture by that number.
        item.SetIndex(cell + 1, cell + 1 == previousSelectedIndex,
                      [this](int index) { SelectedAvatar(index); });
        // A cell keeps its number for good, so its picture is loaded at the first opening only.
        if (firstTime) item.LoadAvatar();
    }
    firstTime = false;
    config.popUp.SetTouchBGDelegate([this] { CloseWindow(); });
    config.popUp.Object().SetActive(true);
    config.popUp.PopUp();
}

void ChangeAvatarPopUp::SelectedAvatar(int index) {
    if (index == previousSelectedIndex) return;
    config.previewImage.SetSprite(AvatarPicture(GetEngine().resources, index));
    // The stored number may lie outside 1 to 10, and then no cell was marked. Within the range,
    // avatar 3 unmarks loadedAvatars[2].
    if (previousSelectedIndex >= 1 && previousSelectedIndex <= TOTAL_NUM_AVATARS)
        config.loadedAvatars[previousSelectedIndex - 1]->Deselect();
    previousSelectedIndex = index;
}

void ChangeAvatarPopUp::ConfirmChangeAvatar() {
    config.server.SettingsUpdate_Avatar(previousSelectedIndex);
    CloseWindow();
}

void ChangeAvatarPopUp::CloseWindow() {
    AccountData& account = config.data.account;
    const bool fromProfile =
        account.changeAvatarOrigin.Value == ChangeAvatarPopUpOrigin::PlayerProfile;
    // Coming from the profile, the event that opens it again is passed along with the closing.
    config.popUp.PopOut(true, fromProfile ? &account.onOpenPlayerProfilePopUp : nullptr);
}

}  // namespace brinvale
