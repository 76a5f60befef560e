/*
 * Builds the settings screen from kit widgets and wires it up. Rows are added to one scrolling
 * column from top to bottom, so the order of the code is the order on the screen. The components
 * that drive the rows come after them, because their Configs hold references or pointers to the
 * finished widgets. Last come the connections: taps lead to the components' handlers, and account
 * events lead to the methods that refresh the screen.
 */
#include "account/settings/settings_view.h"

#include "account/push/push_notifications_manager.h"
#include "account/settings/change_username.h"
#include "account/settings/push_settings.h"
#include "account/settings/settings_screen.h"
#include "account/settings/settings_switch.h"
#include "engine/core/engine.h"
#include "engine/device/shell.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/language/set_localized_text.h"
#include "model/account/account_data.h"

namespace brinvale {
namespace {

constexpr float rowHeight = 150;
constexpr float iconSize = 96;

/// A white card across the list, with an icon and a name on its left.
struct SettingRow {
    // References to objects that belong to the scene, so a SettingRow can be copied or dropped
    // without touching the row itself.
    SceneObject& card;
    Text& name;
};

// Returns the label along with the card, because some callers pass an empty caption and have the
// text filled in later.
SettingRow AddRow(SceneObject& list, std::string name, std::string_view icon, ui::Caption caption) {
    SceneObject& card = ui::Panel(list, std::move(name), theme::card, ui::Sized(0, rowHeight));
    // An empty icon name means a row without a picture, as the six push kinds have.
    if (!icon.empty()) {
        ui::Icon(card, icon,
                 Placement::At(anchors::left, {iconSize, iconSize}, {theme::margin, 0}));
    }
    // The label starts after the icon and a gap, or right at the margin when there is no icon, so
    // rows without one leave no hole.
    const float left = theme::margin + (icon.empty() ? 0 : iconSize + theme::gap);
    // The 300 kept free on the right makes room for the row's control; a switch takes 250 of it,
    // beside the margin.
    Text& label =
        ui::Label(card, std::move(caption), theme::account::rowName.Aligned(anchors::left),
                  Placement::Fill({left, 10, 300, 10}));
    return {card, label};
}

// Adds a row with a switch at its right end and returns the component that moves it. The caller
// connects the taps, since nothing is listening to the switch yet.
Settings_Switch& AddSwitch(SceneObject& list, std::string name, std::string_view icon,
                           ui::Caption caption, bool betweenUnits = false) {
    const SettingRow row = AddRow(list, name, icon, std::move(caption));
    // The units are passed as plain strings and the on and off labels as dictionary keys. KG comes
    // first, in the place of "on", which agrees with SettingsScreen treating on as kilograms.
    const ui::SwitchWidget widget =
        betweenUnits ? ui::Switch(row.card, "Switch", std::string("KG"), std::string("LBS"), true,
                                  Placement::At(anchors::right, {250, 110}, {-theme::margin, 0}))
                     : ui::Switch(row.card, "Switch", DictionaryKeys::settings_on,
                                  DictionaryKeys::settings_off, false,
                                  Placement::At(anchors::right, {250, 110}, {-theme::margin, 0}));
    // Takes the address of the Text that row.name refers to, not of the local row, so the pointer
    // stays good after this function returns.
    return widget.object.Add<Settings_Switch>({widget, &row.name});
}

// Builds the card for changing the username: a text field with a free and a paid button, all
// driven by one Settings_ChangeUsername on the field's object.
Settings_ChangeUsername& AddRename(SceneObject& list, const AccountNeeds& data,
                                   AccountOperations& server) {
    SceneObject& card = ui::Panel(list, "Rename", theme::card, ui::Sized(0, 180));
    // Both buttons get this same place. A width of 270 set in by 30 takes 300 from the right edge,
    // and the field stops at 320, which leaves 20 between them.
    const Placement button = Placement::At(anchors::right, {270, 130}, {-30, 4});
    const ui::TextFieldWidget field =
        ui::TextField(card, "UsernameField", "", Placement::Fill({30, 26, 320, 26}), 22);
    const auto free = ui::TextButton(card, "FreeChange", theme::green,
                                     DictionaryKeys::settings_CHANGE_btn, button);
    const auto paid = ui::PriceButton(card, "PearlsChange", theme::gold, "icons/pearls", button);
    // Gets the objects of both buttons and the price label, so the component can reach them later;
    // nothing here picks which button shows.
    auto& change = field.object.Add<Settings_ChangeUsername>({
        .data = data,
        .server = server,
        .field = field,
        .freeChangeBtn = &free.object,
        .pearlsChangeBtn = &paid.object,
        .pearlsPrice = &paid.label,
    });
    free.onClick.Add(change, &Settings_ChangeUsername::FreeChange);
    paid.onClick.Add(change, &Settings_ChangeUsername::ChargeChange);
    ListenToUsernameReplies(change, data.account);
    // Runs DisplayData again when the settings arrive, as the card may have been filled from older
    // values when the screen opened.
    Listen(data.account.onSettingsGetResponseReceived, change,
           &Settings_ChangeUsername::DisplayData);
    return change;
}

Text& AddHeading(SceneObject& list, ui::Caption caption) {
    return ui::Label(list, std::move(caption), theme::account::settingsHeading, ui::Sized(0, 80));
}

}  // namespace

// Call it once for each screen wanted: it adds a new holder with new listeners each time. The
// account data, server, push manager and sound manager are kept by reference and must outlive the
// screen, while the help link is copied.
SettingsScreen& BuildSettingsScreen(SceneObject& canvas, const AccountNeeds& data,
                                    AccountOperations& server, PushNotificationsManager& push,
                                    SoundManager& sound, const SettingsLinks& links) {
    const auto screen = ui::FullScreen(canvas, "Settings", DictionaryKeys::settings_title);
    const auto list = ui::ScrollList(
        screen.body, Placement::Fill(),
        {.padding = Insets::All(theme::margin), .spacing = theme::gap, .stretch = true});
    SceneObject& column = list.content;
    // Handlers and components that serve the whole screen are attached to this object, not to
    // single rows.
    SceneObject& holder = screen.holder;

    // Who the player is.
    SceneObject& profile = ui::Panel(column, "Profile", theme::card, ui::Sized(0, 230));
    SceneObject& avatarFrame =
        profile.AddChild("Avatar", Placement::At(anchors::left, {170, 170}, {theme::margin, 0}));
    // The picture named here only fills the place until UpdateAvatar sets the player's own one,
    // which happens at each opening.
    Image& avatar = ui::Icon(avatarFrame, "avatars/avatar1");
    // The left inset steps over the avatar: margin, its width of 170, then a gap. Change the 170
    // together with the frame's size above.
    Text& username = ui::Label(profile, "", theme::account::username,
                               Placement::Fill({theme::margin + 170 + theme::gap, 20, 40, 20}));
    username.Object().name = "Username";
    // The text is the player's own name and not a dictionary key, so it is marked as literal.
    username.SetLiteral(true);

    const ui::PressableWidget avatarButton = ui::Pressable(avatarFrame);
    // The origin is set before the event is raised, so that a listener can already read where the
    // request came from. The capture binds to the AccountData itself and not to the `data`
    // parameter.
    avatarButton.onClick.Add(holder, [&account = data.account] {
        account.changeAvatarOrigin.SetValue(ChangeAvatarPopUpOrigin::Settings);
        account.onShowChangeAvatarPopUp.Raise();
    });
    Settings_ChangeUsername& rename = AddRename(column, data, server);

    Settings_Switch& music =
        AddSwitch(column, "Music", "icons/music", DictionaryKeys::settings_Music);
    Settings_Switch& sfx = AddSwitch(column, "Sounds", "icons/sound", DictionaryKeys::settings_sfx);
    Settings_Switch& vibration =
        AddSwitch(column, "Vibration", "icons/vibration", DictionaryKeys::setting_vibration);
    Settings_Switch& weight =
        AddSwitch(column, "Weight", "icons/weight", DictionaryKeys::settings_Weight, true);

    // The caption is empty because SetPlayerSettings writes it, from the translated word and the
    // current language.
    const SettingRow languageRow = AddRow(column, "Language", "icons/language", "");
    languageRow.name.SetFontSize(theme::account::languageRowSize);
    // Shared by the whole card and by its arrow button, so a tap on either raises the same event.
    const auto chooseLanguage = [&account = data.account] {
        account.onOpenChangeLanguagePopUp.Raise();
    };
    ui::Pressable(languageRow.card).onClick.Add(holder, chooseLanguage);
    // The arrow shows that the row opens the choice, as the switches show what theirs do.
    ui::RoundButton(languageRow.card, "Choose", theme::blue, "icons/arrow_right",
                    Placement::At(anchors::right, {110, 110}, {-theme::margin, 0}))
        .onClick.Add(holder, chooseLanguage);

    // The account: whether it is bound to an address, and the ways to bind or recover one.
    const SettingRow account = AddRow(column, "Account", "icons/mail", "");
    // The row's label doubles as the status line that ShowAccountPanel rewrites, so its object
    // gets a name of its own.
    account.name.Object().name = "AccountStatus";
    // Two blocks for the two states of the account. Both are built now, and ShowAccountPanel later
    // leaves one of them active.
    SceneObject& secured = ui::Column(column, "Secured", ui::Sized(0, 0));
    SceneObject& unsecured = ui::Column(column, "Unsecured", ui::Sized(0, 0));
    const Placement wide = ui::Sized(0, theme::buttonSize.y);
    const auto secure = ui::TextButton(unsecured, "SecureAccount", theme::green,
                                       DictionaryKeys::settings_secure_your_account_btn, wide);
    const auto recover =
        ui::TextButton(unsecured, "RecoverAccount", theme::blue,
                       DictionaryKeys::settings_recover_existing_account_btn, wide);
    ui::Label(secured, DictionaryKeys::settings_your_account_is_secured_by_email_all_set_,
              theme::note, ui::Sized(0, 100));
    const auto recoverOther = ui::TextButton(secured, "RecoverOtherAccount", theme::blue,
                                             DictionaryKeys::settings_RECOVER_OTHER_ACCOUNT, wide);
    AccountData& accountEvents = data.account;
    secure.onClick.Add(holder,
                       [&accountEvents] { accountEvents.mustOpenSecureAccountPopUp.Raise(); });
    // Each block has its own recover button, and both raise the same event. The list holds
    // pointers, so the widgets are not copied.
    for (const ui::ButtonWidget* button : {&recover, &recoverOther}) {
        button->onClick.Add(holder,
                            [&accountEvents] { accountEvents.recoverAccountEvent.Raise(); });
    }

    AddHeading(column, DictionaryKeys::settings_notifications_title);
    Settings_Switch& general =
        AddSwitch(column, "PushGeneral", "icons/bell",
                  DictionaryKeys::settings_notifications_general_notifications);
    // The order must be that of Settings_PushNotifications::Kind, because the index into this list
    // is later cast to a Kind. Swapping two rows here alone would make a tap change the wrong
    // setting.
    const std::array<std::pair<const char*, DictionaryKeys>, 6> kinds{{
        {"PushGoldMachine", DictionaryKeys::settings_notifications_spin_gold_machine},
        {"PushDuels", DictionaryKeys::settings_notifications_duels},
        {"PushLocations", DictionaryKeys::settings_notifications_new_location_releases},
        {"PushUpgrades", DictionaryKeys::settings_notifications_completed_upgrades},
        {"PushOrders", DictionaryKeys::settings_notifications_can_fulfil_orders},
        {"PushPromotions", DictionaryKeys::settings_notifications_in_game_promotions},
    }};
    // Must be full before pushBlock is made, since Config holds the array by value and would
    // otherwise keep null pointers.
    std::array<Settings_Switch*, 6> kindSwitches{};
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        kindSwitches[kind] = &AddSwitch(column, kinds[kind].first, "", kinds[kind].second);
    auto& pushBlock = holder.Add<Settings_PushNotifications>({
        .playerSettings = data.account.playerSettings,
        .server = server,
        .push = push,
        .generalNotificationsSwitch = general,
        .kindSwitches = kindSwitches,
    });

    // With no link, the button is not built at all, so there is nothing to show again later.
    if (!links.help.empty()) {
        const auto help =
            ui::TextButton(column, "GetHelp", theme::blue, DictionaryKeys::settings_ASK_FOR_SUPPORT,
                           ui::Sized(0, theme::buttonSize.y));
        // Index 0 moves the icon in front of the label that the button already has.
        ui::Icon(help.row, "icons/help", ui::Sized(80, 80)).Object().SetSiblingIndex(0);
        // The link is copied into the handler, because `links` is only borrowed for this call.
        help.onClick.Add(
            holder, [&holder, url = links.help] { holder.GetEngine().device.shell.OpenLink(url); });
    }

    // Comes after the rows and pushBlock because Config takes references to them, and those can't
    // be filled in afterwards.
    auto& settings = holder.Add<SettingsScreen>({
        .data = data,
        .server = server,
        .sound = sound,
        .animation = screen.animation,
        .switch_music = music,
        .switch_sfx = sfx,
        .switch_weight = weight,
        .switch_vibration = vibration,
        .changeUsername = rename,
        .pushNotifications = pushBlock,
        .avatarImage = avatar,
        .usernameText = username,
        .accountStatusText = account.name,
        .securedAccountElements = secured,
        .unsecuredAccountElements = unsecured,
        .languageBtnText = languageRow.name,
        .loadingIcon = ui::LoadingIcon(screen.body),
    });
    // A lambda, as CloseScreen is overloaded. The form without arguments passes true, so
    // onScreenClosed is raised after the animation.
    screen.close.onClick.Add(settings, [&settings] { settings.CloseScreen(); });

    // The switches don't turn themselves: each handler changes the setting and then slides its
    // switch.
    music.OnClick().Add(settings, &SettingsScreen::MusicSwitchClicked);
    sfx.OnClick().Add(settings, &SettingsScreen::SfxSwitchClicked);
    vibration.OnClick().Add(settings, &SettingsScreen::VibrationSwitchClicked);
    weight.OnClick().Add(settings, &SettingsScreen::WeightSwitchClicked);
    general.OnClick().Add(pushBlock, &Settings_PushNotifications::GeneralNotifSwitchClicked);
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        // `kind` is captured by value, so each handler keeps its own index; 2 becomes Locations.
        kindSwitches[kind]->OnClick().Add(pushBlock, [&pushBlock, kind] {
            pushBlock.KindSwitchClicked(static_cast<Settings_PushNotifications::Kind>(kind));
        });
    }
    AccountData& accountData = data.account;
    // Refills the controls when the server's answer arrives, which may be after the screen was
    // opened.
    Listen(accountData.onSettingsGetResponseReceived, settings, &SettingsScreen::SetPlayerSettings);
    Listen(accountData.accountSecuredConfirmation, settings,
           &SettingsScreen::SetAccountSecuredPanel);
    Listen(accountData.onAvatarSettingUpdated, settings, &SettingsScreen::UpdateAvatar);
    // A new username goes through the full refill, which also writes the name's text.
    Listen(accountData.onUserNameSettingUpdated, settings, &SettingsScreen::SetPlayerSettings);
    return settings;
}

}  // namespace brinvale
