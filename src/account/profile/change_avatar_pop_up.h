/*
 * Declares the avatar cells and the pop-up that holds them. A cell shows its frame and reports its
 * number, while the pop-up remembers the choice and unmarks the cell that had it before.
 */
#pragma once

#include <array>
#include <functional>

#include "account/account_needs.h"
#include "account/profile/avatar_pictures.h"
#include "engine/core/component.h"

namespace brinvale {

class AccountOperations;
class Image;
class UIAnimations;

/// One avatar to choose.
class AvatarItem : public Component {
public:
    struct Config {
        Image& avatarImage;
        // Exactly one of the two frames is active after UpdateFrame.
        SceneObject& unselected_frame;
        SceneObject& selected_frame;
    };
    explicit AvatarItem(Config config) : config(config) {}

    void SetIndex(int number, bool isSelected, std::function<void(int)> onClicked);
    void LoadAvatar();
    void ClickThisAvatar();
    void Select() { UpdateFrame(true); }
    void Deselect() { UpdateFrame(false); }

private:
    void UpdateFrame(bool isSelected);

    Config config;
    // Avatar number from 1; 0 until SetIndex has run.
    int index = 0;
    std::function<void(int)> callback;
};

/// The ten avatars, the one chosen so far large above them.
class ChangeAvatarPopUp : public Component {
public:
    struct Config {
        AccountNeeds data;
        AccountOperations& server;
        UIAnimations& popUp;
        Image& previewImage;
        // Avatar n sits at position n - 1, and no entry may be null.
        std::array<AvatarItem*, TOTAL_NUM_AVATARS> loadedAvatars;
    };
    explicit ChangeAvatarPopUp(Config config) : config(config) {}

    void OpenChangeAvatar();
    void SelectedAvatar(int index);
    void ConfirmChangeAvatar();
    void CloseWindow();

    int Chosen() const { return previousSelectedIndex; }

private:
    Config config;
    bool firstTime = true;
    // The avatar chosen at present, which becomes the previous one at the next click; 0 before the
    // first opening.
    int previousSelectedIndex = 0;
};

}  // namespace brinvale
