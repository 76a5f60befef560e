/*
 * Builds the bait button and the selection pop-up, then wires them to events. The widgets are made
 * first and passed by reference into the components that fill them, so nothing here writes bait
 * data into them. A fetched list resizes the list's room, fills the entries and may restore an
 * earlier bait, each through its own listener on the same event. The pop-up opens from the button
 * or from the session's event.
 */
#include "fishing/baits/baits_view.h"

#include "fishing/baits/bait_item.h"
#include "fishing/baits/pop_up_bait_selection.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/kit/tags.h"
#include "foundations/util/pool.h"
#include "model/fishing/fishing_data.h"
#include "model/shop/shop_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

constexpr float entryHeight = 290;
constexpr int columns = 3;
constexpr float headerHeight = 230;

/// Room for up to two rows, and a glimpse of a third.
float ListHeight(std::size_t entries) {
    // Integer division that rounds up: 3 entries give (3 + 2) / 3 = 1 row, 4 give 2, and none give
    // 0, which the clamp below lifts to 1.
    const auto rows = static_cast<float>((entries + columns - 1) / columns);
    // From 7 entries on there are 3 rows or more, so the height stays at 2.4 rows and the rest is
    // reached by scrolling.
    return std::clamp(rows, 1.0f, 2.4f) * (entryHeight + theme::gap) + theme::margin;
}

ui::PressableWidget AddBaitButton(SceneObject& place, SelectedBait& selected,
                                  const BaitLooks& looks) {
    const auto button =
        ui::MenuButton(place, "BaitButton", "", DictionaryKeys::mainUI_Bait_btn, Placement::Fill());
    const auto amount =
        ui::AmountTag(button.object, Placement::Around(anchors::topRight, {104, 58}, {-26, 0}));
    SceneObject& plus = ui::GreenDot(button.object, "Plus", "icons/plus", 76);
    ui::Pulse(plus, 0.15f);

    // The display gets the whole amount tag as well as its text, so that it can hide the frame
    // along with the number.
    auto& display = button.object.Add<MainUI_BaitBtn>(
        {button.icon, amount.text, amount.object, plus, selected, looks});
    // The display holds a reference to the selected bait and draws it once at its start. Later
    // changes show only when this event is raised, so code that writes the bait must see to that.
    Listen(selected.onSelectedBaitUpdated, display, &MainUI_BaitBtn::DisplaySelectedBait);
    return button;
}

// Makes the widgets of one pooled entry without any bait in them. SetBait supplies the picture,
// name and amount each time the entry is used.
void BuildEntry(SceneObject& entry, const BaitLooks& looks) {
    Image& background = ui::Skin(entry, {"bait/unselectedBaitBg", theme::card.border});
    const Placement picture = Placement::Fill({36, 22, 36, 104});
    // Shares the picture's placement, so the glow lies exactly where the bait is drawn.
    SceneObject& shine = ui::Icon(entry, "effects/glow", picture).Object();
    shine.Get<Image>().SetColor(theme::blue.color.WithAlpha(0.3f));

    Image& icon = ui::Icon(entry, "", picture);
    // On a tag of its own, as on the bait button, so that it reads clear of the bait's picture.
    Text& amount =
        ui::AmountTag(entry, Placement::Around(anchors::bottomRight, {112, 56}, {-58, 144})).text;
    Text& name =
        ui::Label(entry, "", theme::fishing::baitName, Placement::Bottom(80, {22, 0, 22, 22}));

    auto& item = entry.Add<BaitItem>({
        .ribbon = {amount, name, icon, looks},
        .background = background,
        .shine = shine,
        .tick = ui::GreenDot(entry, "Tick", "icons/check", 72),
    });
    const ui::PressableWidget button = ui::Pressable(entry);
    // SelectBait plays a sound of its own for the tap, so the button's would come on top of it.
    button.animations.settings.muteButton = true;
    // Bound to the item and not to a bait: the click is wired once, and a reused entry reports
    // whichever bait it was last given.
    button.onClick.Add(item, &BaitItem::ClickedBait);
}

// Builds the top of the pop-up and returns references to the parts that change with the pending
// choice. The description under the name is fixed, so it is not among them.
PopUp_BaitSelection::Header AddHeader(SceneObject& body) {
    SceneObject& header = ui::Row(body, "Choice", ui::Sized(0, headerHeight),
                                  {.spacing = theme::margin, .alignment = anchors::left});
    header.Add<LayoutElement>({.height = headerHeight});
    SceneObject& disc = ui::Panel(header, "Picture", theme::pill,
                                  ui::Sized(headerHeight, headerHeight), Color::Hex(0xBFE6F7));
    Image& icon = ui::Icon(disc, "", Placement::Fill(Insets::All(18)));
    // Stands for a missing bait; DisplaySelectedBait shows it only while there is none to picture.
    Text& question = ui::Label(disc, "?", theme::shout,
                               Placement::Around(anchors::topRight, {100, 130}, {-30, -44}));
    const auto amount = ui::AmountTag(disc, Placement::At(anchors::bottom, {130, 62}, {0, -10}));

    SceneObject& words =
        ui::Column(header, "Words", ui::Sized(0, 0), {.spacing = 4, .stretch = true});
    words.Add<LayoutElement>({.flexibleWidth = 1});
    Text& name = ui::Label(words, "", theme::heading.Aligned(anchors::left));
    name.Object().name = "BaitName";
    ui::Label(words, DictionaryKeys::popUp_baitSelection_description,
              theme::note.Aligned(anchors::left));
    return {question.Object(), icon, name, amount.object, amount.text};
}

SceneObject& AddEmptyNotice(SceneObject& well) {
    SceneObject& notice =
        ui::Column(well, "NoBaitAvailable", Placement::Fill(Insets::All(theme::gap)));
    ui::Icon(notice, "icons/shop", ui::Sized(160, 160));
    ui::Label(notice, DictionaryKeys::popUp_baitSelection_noBaitSelectedDescription, theme::body);
    return notice;
}

PopUp_BaitSelection& AddSelectionPopUp(SceneObject& canvas, const FishingNeeds& data,
                                       FishingOperations& server, FishingSession& session,
                                       const BaitLooks& looks) {
    const auto popUp =
        ui::PopUp(canvas, "BaitSelection", DictionaryKeys::popUp_baitSelection_title, 1020);
    const PopUp_BaitSelection::Header header = AddHeader(popUp.body);
    SceneObject& well = ui::Panel(popUp.body, "Baits", theme::well, ui::Sized(0, 0));
    // No list has come yet, so the room starts at the height of a single row, which also holds the
    // loading icon and the empty notice.
    auto& room = well.Add<LayoutElement>({.height = ListHeight(0)});
    // The lambda refers to the list itself and reads its size when the event comes, so each fetch
    // sets the height anew. The layout element and the list must outlive the listener.
    Listen(data.fishing.fetchedBaitListEvent, popUp.holder,
           [&room, &list = data.fishing.locationBaitList] {
               room.Configure({.height = ListHeight(list.baits.size())});
           });
    const auto list = ui::ScrollGrid(well, columns, entryHeight, Placement::Fill(Insets::All(6)));
    SceneObject& loading = ui::LoadingIcon(well);

    // The pool builds entries after this call has returned, so its builder holds a copy of
    // `looks`; a reference would point at a local of BuildBaits. The selected bait goes in as a
    // reference, because confirming writes to the shared one.
    auto& selection = popUp.holder.Add<PopUp_BaitSelection>({
        .uiAnimations = popUp.animations,
        .header = header,
        .list = list.view,
        .baitItemsPool =
            list.content.Add<Pool>({"Bait", [looks](SceneObject& it) { BuildEntry(it, looks); }}),
        .noBaitAvailablePanel = AddEmptyNotice(well),
        .loadingIcon = loading,
        .selectedBait = data.fishing.playerSelectedBait,
        .baitList = data.fishing.locationBaitList,
        .looks = looks,
        .shopType = data.shop.shopTypeToBeShown,
        .server = server,
        .openShopEvent = data.shop.showShopEvent,
        .selectNullBait = data.fishing.playerSelectedBait.onSelectedBaitUpdated,
        .onBaitSelectionClosed = session.onBaitSelectionClosed,
    });
    // The same exit as a touch on the background: the pending choice is dropped.
    popUp.close.onClick.Add(selection, &PopUp_BaitSelection::CloseWindow);
    ui::TextButton(popUp.footer, "MoreBaits", theme::blue, DictionaryKeys::mainUI_Shop_btn)
        .onClick.Add(selection, &PopUp_BaitSelection::OpenShop);
    ui::TextButton(popUp.footer, "ConfirmBait", theme::green, DictionaryKeys::mainUI_CONFIRM_btn)
        .onClick.Add(selection, &PopUp_BaitSelection::Confirm);
    return selection;
}

}  // namespace

void BuildBaits(SceneObject& buttonPlace, SceneObject& popUpCanvas, const FishingNeeds& data,
                FishingOperations& server, FishingSession& session, ResourcesLoader& resources) {
    using Selection = PopUp_BaitSelection;
    // Holds references to the resources, the language and the place, and is copied into the
    // button, the pop-up and the entries. All three must therefore outlive those widgets.
    const BaitLooks looks{resources, data.foundation.language, session.place,
                          data.foundation.fishingGameStatus};
    // Comes before the button, whose click is bound to it.
    Selection& selection = AddSelectionPopUp(popUpCanvas, data, server, session, looks);
    AddBaitButton(buttonPlace, data.fishing.playerSelectedBait, looks)
        .onClick.Add(selection, &Selection::OpenBaitSelection);

    Listen(session.onNoBaitSellectedOpenBaitScreenButtonPressed, selection,
           &Selection::OpenBaitSelection);
    // Both listeners run on every fetched list and sort out for themselves whether it concerns
    // them: DisplayBaits needs the pop-up to be showing, FetchListResponse a bait saved from
    // before a duel.
    Listen(data.fishing.fetchedBaitListEvent, selection, &Selection::DisplayBaits);
    Listen(data.fishing.fetchedBaitListEvent, selection, &Selection::FetchListResponse);
    // Harmless when the pop-up is not open, as Close then returns at once.
    Listen(session.place.duelFinished, selection, &Selection::CloseIfDuelFinished);
}

}  // namespace brinvale
