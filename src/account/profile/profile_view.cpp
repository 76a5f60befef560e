/*
 * Builds the profile widgets under parents the caller supplies and connects them through events
 * and callbacks. Each builder lays out its widgets first, then adds the component that drives
 * them, handing it references to the finished parts, and last connects buttons and data events to
 * that component's methods. The pop-ups share the account data, whose events open and refresh
 * them, so a press in one need not know the others. The name prompt and the hint ask the tutorials
 * manager for their turn and open on its event. BuildProfile assembles the full set,
 * BuildProfilePopUps just the two pop-ups that work without tutorials.
 */
#include "account/profile/profile_view.h"

#include "account/profile/avatar.h"
#include "account/profile/change_avatar_pop_up.h"
#include "account/profile/choose_username_pop_up.h"
#include "account/profile/player_profile_pop_up.h"
#include "account/profile/player_profile_tutorial.h"
#include "account/settings/change_username.h"
#include "economy/tutorials/minitutorials_manager.h"
#include "engine/core/engine.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/popups/ui_animations.h"
#include "model/account/account_data.h"

namespace brinvale {
namespace {

constexpr float avatarSize = 200;
constexpr float cellSize = 150;

/// A round avatar picture in a white ring.
Image& AvatarFace(SceneObject& parent, const Placement& placement) {
    SceneObject& ring = parent.AddChild("Face", placement);
    // The ring takes no touches, so a face laid over a button doesn't catch the presses meant for
    // that button.
    ring.Add<Image>({.sprite = parent.GetEngine().resources.GetSprite("ui/avatar_cell"),
                     .takesTouches = false});
    // Callers get the inner picture, not the ring, so they can swap the sprite and leave the ring
    // as it is. The inset of 10 on each side keeps the ring visible: in the 200 wide button the
    // picture is 180 wide.
    return ui::Icon(ring, "avatars/avatar1", Placement::Fill(Insets::All(10)));
}

// Adds the avatar button to the rail and returns its component. The tutorial is not known yet at
// this point, so the caller has to hand it over with SetTutorial once the hint is built.
Avatar& BuildAvatarButton(SceneObject& rail, const AccountNeeds& data) {
    // The slot keeps the button's room in the rail while the hint lifts the button out of it.
    SceneObject& slot = rail.AddChild("AvatarSlot", ui::Sized(avatarSize, avatarSize));
    // The avatar heads the rail even when other entries were added before it.
    slot.SetSiblingIndex(0);
    SceneObject& button = slot.AddChild("AvatarButton", Placement::Fill());
    Image& face = AvatarFace(button, Placement::Fill());
    const ui::PressableWidget pressable = ui::Pressable(button);
    auto& avatar =
        button.Add<Avatar>({.data = data, .avatarImage = face, .button = pressable.button});
    pressable.onClick.Add(avatar, &Avatar::OpenPlayerProfile);
    // Either event can bring a different avatar: a change made in this session, or the settings
    // arriving from the server. Both end in the same refresh.
    Listen(data.account.onAvatarSettingUpdated, avatar, &Avatar::UpdateAvatar);
    Listen(data.account.onSettingsGetResponseReceived, avatar, &Avatar::UpdateAvatar);
    return avatar;
}

// Makes one row for each statistic and returns the value labels in row order. PlayerProfilePopUp
// receives the array without any keys, so a value's index is its only link to its name.
std::array<Text*, PlayerProfilePopUp::StatCount> AddStats(SceneObject& stats) {
    // The order here fixes both the rows on screen and the indexes in the returned array. When
    // adding a name, raise StatCount too: too many names do not compile, while too few would leave
    // the last entries with the enum's zero value.
    const std::array<DictionaryKeys, PlayerProfilePopUp::StatCount> names{
        DictionaryKeys::player_profile_stars_collected,
        DictionaryKeys::player_profile_species_caught,
        DictionaryKeys::player_profile_num_legendaries_caught,
        DictionaryKeys::player_profiles_total_fish_caught,
        DictionaryKeys::player_profiles_largest_catch,
        DictionaryKeys::player_profile_duels_played,
        DictionaryKeys::player_profiles_duel_win_rate,
        DictionaryKeys::profile_daily_competitions_won,
        DictionaryKeys::player_profile_completed_restaurant_orders,
    };
    std::array<Text*, PlayerProfilePopUp::StatCount> values{};
    for (std::size_t stat = 0; stat < names.size(); ++stat) {
        // The zero width is filled in by the stretching layout on the container; the height of 72
        // is what the container's fitter adds up.
        SceneObject& row = stats.AddChild("Stat", ui::Sized(0, 72));
        // The names take most of the row, so that long ones keep the common size.
        ui::Label(row, names[stat], theme::statName,
                  Placement::Between({0, 0}, {0.66f, 1}, {theme::margin, 0, 0, 0}));
        // The value starts at 0.66 of the row's width, exactly where the name ends, so the two
        // never overlap. On a row 900 wide the name's area ends at 594 and the value has the
        // remaining 306, less the margin.
        values[stat] = &ui::Label(row, "", theme::account::statValue,
                                  Placement::Between({0.66f, 0}, {1, 1}, {0, 0, theme::margin, 0}));
        values[stat]->Object().name = "Value";
    }
    return values;
}

// Builds the profile pop-up: an identity card, the statistics, a loading icon and the button that
// leads to the avatar choice. The `closed` callback is moved into the component and may be empty,
// as it is when BuildProfilePopUps calls this.
PlayerProfilePopUp& BuildProfilePopUp(SceneObject& canvas, const AccountNeeds& data,
                                      AccountOperations& server, std::function<void()> closed) {
    // The title says whose profile it is at every opening, so no key of its own overwrites it.
    const auto popUp = ui::PopUp(canvas, "PlayerProfile", "");
    SceneObject& id = ui::Panel(popUp.body, "Id", theme::card, ui::Sized(0, 230));
    Image& avatar = AvatarFace(id, Placement::At(anchors::left, {180, 180}, {30, 0}));
    // The text column starts to the right of the picture, which sits 30 from the card's edge and
    // is 180 wide, so at 210 plus the gap. Change these numbers together with the picture's
    // placement above.
    const float left = 30 + 180 + theme::gap;
    Text& name =
        ui::Label(id, "", theme::account::playerName, Placement::Top(80, {left, 24, 30, 0}));
    name.Object().name = "Username";
    // This text is a name chosen by a player, not one of the game's own strings, so it is marked
    // literal.
    name.SetLiteral(true);
    // The flag is 72 wide and the country's name starts 84 after the same left edge, which leaves
    // 12 between them.
    Image& flag = ui::Icon(id, "", Placement::At(anchors::bottomLeft, {72, 54}, {left, 84}));
    flag.Object().name = "Flag";
    Text& country =
        ui::Label(id, "", theme::account::country, Placement::Bottom(60, {left + 84, 0, 30, 80}));
    country.Object().name = "Country";
    // The two status icons occupy the same spot, so just one of them should be active at a time.
    // The status text starts 52 from the column's edge, 12 past the 40 wide icon.
    SceneObject& online =
        ui::Icon(id, "icons/online", Placement::At(anchors::bottomLeft, {40, 40}, {left, 30}))
            .Object();
    SceneObject& offline =
        ui::Icon(id, "icons/offline", Placement::At(anchors::bottomLeft, {40, 40}, {left, 30}))
            .Object();
    Text& status = ui::Label(id, "", theme::note.OneLine().Aligned({0, 0.5f}),
                             Placement::Bottom(50, {left + 52, 0, 30, 25}));
    status.Object().name = "Online";

    // The panel starts with no height of its own. The fitter sets it from the rows and the
    // layout's padding, so adding a statistic needs no new size here; nine rows of 72 take 648
    // before padding.
    SceneObject& stats = ui::Panel(popUp.body, "Stats", theme::well, ui::Sized(0, 0));
    stats.Add<VerticalLayout>(
        LinearLayout::Config{.padding = Insets::Symmetric(0, 16), .stretch = true});
    stats.Add<ContentFitter>({.height = true});
    const auto values = AddStats(stats);
    SceneObject& loading = ui::LoadingIcon(popUp.body);

    const auto change = ui::TextButton(popUp.footer, "ChangeAvatar", theme::blue,
                                       DictionaryKeys::settings_Change_your_avatar,
                                       ui::Sized(620, theme::buttonSize.y));
    // The component goes on the pop-up's holder and gets the finished widgets by reference, so
    // everything it names has to be built above this point and live as long as it does.
    auto& profile = popUp.holder.Add<PlayerProfilePopUp>({
        .data = data,
        .server = server,
        .popUp = popUp.animations,
        .title = popUp.title,
        .idContainer = id,
        .statsContainer = stats,
        .loadingIcon = loading,
        .avatarImage = avatar,
        .userName = name,
        .countryName = country,
        .countryFlagImage = flag,
        .onlineIcon = online,
        .offlineIcon = offline,
        .onlineStatusText = status,
        .changeButton = change.object,
        .stats = values,
        .playerProfileTutorialWasClosed = std::move(closed),
    });
    popUp.close.onClick.Add(profile, &PlayerProfilePopUp::CloseWindow);
    change.onClick.Add(profile, &PlayerProfilePopUp::OpenChangeAvatarPopUp);
    AccountData& account = data.account;
    // The pop-up is opened and closed through the account data's events, so any screen that shares
    // this data can show a profile without holding a reference to the pop-up. The profile response
    // and an avatar change also arrive this way.
    Listen(account.onOpenPlayerProfilePopUp, profile, &PlayerProfilePopUp::OpenPlayerProfilePopUp);
    Listen(account.onClosePlayerProfilePopUp, profile, &PlayerProfilePopUp::ClosePopUpIfOpen);
    Listen(account.onProfileGetResponseReceived, profile, &PlayerProfilePopUp::DisplayUserInfo);
    Listen(account.onAvatarSettingUpdated, profile, &PlayerProfilePopUp::AvatarUpdated);
    return profile;
}

// Builds one selectable avatar. Both frames, plain and selected, exist from the start and are
// handed to the AvatarItem, so changing the selection needs no new objects.
AvatarItem& AddCell(SceneObject& row, int number) {
    SceneObject& cell =
        row.AddChild("Avatar" + std::to_string(number), ui::Sized(cellSize, cellSize));
    Resources& resources = cell.GetEngine().resources;
    SceneObject& unselected = cell.AddChild("Frame", Placement::Fill());
    unselected.Add<Image>({.sprite = resources.GetSprite("ui/avatar_cell"), .takesTouches = false});
    SceneObject& selected = cell.AddChild("Selected", Placement::Fill());
    selected.Add<Image>(
        {.sprite = resources.GetSprite("ui/avatar_cell_selected"), .takesTouches = false});
    // The margin of 12 makes the picture 126 wide in a cell of 150, which leaves the frame visible
    // around it.
    Image& picture = ui::Icon(cell, "", Placement::Fill(Insets::All(12)));
    auto& item = cell.Add<AvatarItem>({picture, unselected, selected});
    ui::Pressable(cell).onClick.Add(item, &AvatarItem::ClickThisAvatar);
    return item;
}

// Builds the avatar choice with a large preview above two rows of five cells. It returns nothing,
// because the pop-up is reached through onShowChangeAvatarPopUp alone.
void BuildChangeAvatarPopUp(SceneObject& canvas, const AccountNeeds& data,
                            AccountOperations& server) {
    const auto popUp =
        ui::PopUp(canvas, "ChangeAvatar", DictionaryKeys::settings_Change_your_avatar);
    SceneObject& previewRow = popUp.body.AddChild("Preview", ui::Sized(0, 300));
    Image& preview = AvatarFace(previewRow, ui::Sized(280, 280));
    // The loops below write indexes 0 to 9, so TOTAL_NUM_AVATARS must match two lines of five.
    // With a larger total the remaining entries would stay null; with a smaller one the writes
    // would run past the end.
    std::array<AvatarItem*, TOTAL_NUM_AVATARS> cells{};
    for (int line = 0; line < 2; ++line) {
        SceneObject& row = ui::Row(popUp.body, "Avatars", ui::Sized(0, cellSize), {.spacing = 18});
        for (int column = 0; column < 5; ++column) {
            // Avatar numbers start at 1 and array indexes at 0. The third cell of the second line
            // is 1 * 5 + 2 + 1 = 8 and is stored at index 7.
            const int number = line * 5 + column + 1;
            cells[number - 1] = &AddCell(row, number);
        }
    }
    auto& change =
        popUp.holder.Add<ChangeAvatarPopUp>({data, server, popUp.animations, preview, cells});
    popUp.close.onClick.Add(change, &ChangeAvatarPopUp::CloseWindow);
    ui::TextButton(popUp.footer, "ConfirmAvatar", theme::green, DictionaryKeys::mainUI_CONFIRM_btn)
        .onClick.Add(change, &ChangeAvatarPopUp::ConfirmChangeAvatar);
    Listen(data.account.onShowChangeAvatarPopUp, change, &ChangeAvatarPopUp::OpenChangeAvatar);
}

// Builds the prompt from two components: ChooseUsernamePopUp opens and closes the window, and
// Settings_ChangeUsername, on the text field, handles the name itself.
ChooseUsernamePopUp& BuildNamePrompt(SceneObject& canvas, const AccountNeeds& data,
                                     AccountOperations& server, MinitutorialsManager& tutorials) {
    const auto popUp =
        ui::PopUp(canvas, "ChooseUsername", DictionaryKeys::choose_username_popup_title);
    ui::Label(popUp.body, DictionaryKeys::choose_username_popup_message, theme::body,
              ui::Sized(0, 140));
    const ui::TextFieldWidget field =
        ui::TextField(popUp.body, "UsernameField",
                      DictionaryKeys::choose_username_popup_placeholder, ui::Sized(0, 130), 22);
    // Both callbacks keep a reference to the tutorials manager, so it must outlive the prompt. One
    // asks for a turn, the other reports the end of it under the same tutorial type.
    auto& prompt = popUp.holder.Add<ChooseUsernamePopUp>({
        .data = data,
        .popUp = popUp.animations,
        .openChooseUsernamePopUpRequest =
            [&tutorials] { tutorials.OpenRequest(TutorialTypes::ChooseUsername); },
        .chooseUsernameWasClosed =
            [&tutorials] { tutorials.Closed(TutorialTypes::ChooseUsername); },
    });
    // The prompt is built first because the success callback refers to it. That callback closes
    // the window once the name has been changed.
    auto& change = field.object.Add<Settings_ChangeUsername>({
        .isPopUp = true,
        .data = data,
        .server = server,
        .field = field,
        .onUsernameSuccessfullyChangedConfirmation = [&prompt] { prompt.CloseWindow(); },
    });
    ListenToUsernameReplies(change, data.account);
    popUp.close.onClick.Add(prompt, &ChooseUsernamePopUp::CloseWindow);
    // Confirm goes to the name component and not to the prompt, so pressing it does not close the
    // window by itself.
    ui::TextButton(popUp.footer, "ConfirmName", theme::green, DictionaryKeys::mainUI_CONFIRM_btn)
        .onClick.Add(change, &Settings_ChangeUsername::FreeChange);
    Listen(tutorials.OpenEvent(TutorialTypes::ChooseUsername), prompt,
           &ChooseUsernamePopUp::OpenChooseUsernamePopUp);
    return prompt;
}

// Builds the veil, bubble, hand and skip button that point the player to the avatar button.
// `button` is the object that gets lifted out of its rail slot, so it must be the avatar's own
// object and not the slot.
PlayerProfileTutorial& BuildHint(SceneObject& canvas, SceneObject& button, const AccountNeeds& data,
                                 MinitutorialsManager& tutorials) {
    SceneObject& overlay = canvas.AddChild("ProfileHint", Placement::Fill());
    // The overlay stays hidden, with its veil at zero alpha, until the tutorial shows it.
    overlay.SetActive(false);
    auto& veil = overlay.Add<CanvasGroup>({.alpha = 0});
    ui::Skin(overlay, theme::fill, Color(0.02f, 0.08f, 0.14f, 0.7f));
    // Below the lifted avatar and its hand, which on a narrow screen would cover a bubble beside.
    SceneObject& bubble =
        ui::Panel(overlay, "Bubble", theme::card,
                  Placement::At(anchors::top, {820, 260}, {0, -theme::statusBarHeight - 760}));
    Text& text = ui::Label(bubble, "", theme::body, Placement::Fill(Insets::All(36)));
    SceneObject& hand = ui::Icon(overlay, "icons/hand", ui::Sized(150, 150)).Object();
    ui::Pulse(hand, 0.12f, 1);
    const auto skip = ui::TextButton(
        overlay, "SkipHint", theme::blue, DictionaryKeys::player_profile_toturial_SKIP,
        Placement::At(anchors::top, {360, 140}, {0, -theme::statusBarHeight - 1060}));
    // The component is added to the overlay's parent and not to the overlay, which starts
    // inactive, so that hiding the veil does not switch off the component that has to show it.
    auto& tutorial = overlay.Parent()->Add<PlayerProfileTutorial>({
        .data = data,
        .tutorialGO = overlay,
        .veil = veil,
        .tutorialText = text,
        .avatarButton = button,
        .hand = &hand,
        .showTutorialRequest =
            [&tutorials] { tutorials.OpenRequest(TutorialTypes::PlayerProfile); },
        .playerProfileTutorialWasClosed =
            [&tutorials] { tutorials.Closed(TutorialTypes::PlayerProfile); },
    });
    skip.onClick.Add(tutorial, &PlayerProfileTutorial::SkipTutorial);
    Listen(tutorials.OpenEvent(TutorialTypes::PlayerProfile), tutorial,
           &PlayerProfileTutorial::OpenTutorial);
    return tutorial;
}

}  // namespace

ProfileView BuildProfile(const ProfilePlaces& places, const AccountNeeds& data,
                         AccountOperations& server, MinitutorialsManager& tutorials) {
    Avatar& avatar = BuildAvatarButton(places.rail, data);
    // The profile pop-up gets the same closing report as the hint, because the tutorial leads into
    // the profile and its turn may end there.
    PlayerProfilePopUp& profile = BuildProfilePopUp(places.popUps, data, server, [&tutorials] {
        tutorials.Closed(TutorialTypes::PlayerProfile);
    });
    BuildChangeAvatarPopUp(places.popUps, data, server);
    ChooseUsernamePopUp& prompt = BuildNamePrompt(places.popUps, data, server, tutorials);
    // The avatar and the hint need each other. The button is built first because the hint takes
    // its object, and SetTutorial then closes the circle.
    PlayerProfileTutorial& tutorial =
        BuildHint(places.hintCanvas, avatar.Object(), data, tutorials);
    avatar.SetTutorial(tutorial);
    // The order follows the fields of ProfileView, not the order of building. The references stay
    // valid only as long as the scene keeps these components.
    return {avatar, tutorial, prompt, profile};
}

void BuildProfilePopUps(SceneObject& popUps, const AccountNeeds& data, AccountOperations& server) {
    // No tutorial runs in such a scene, so there is no closing to report.
    BuildProfilePopUp(popUps, data, server, nullptr);
    BuildChangeAvatarPopUp(popUps, data, server);
}

}  // namespace brinvale
