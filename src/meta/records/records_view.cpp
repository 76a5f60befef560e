/*
 * Assembles the fish information pop-up and the two ranking screens out of kit widgets and wires
 * them to the game's events. Each is built in the same order: widgets first, then a component that
 * receives references to them, then the buttons and events that call that component. The builders
 * make no call on the server themselves; data arrives later, when a response event reaches a
 * handler. The two ranking screens share BuildList, and each adds its own title and response
 * event.
 */
#include "meta/records/records_view.h"

#include <optional>

#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "meta/records/fish_info_pop_up.h"
#include "meta/records/fish_records_screen.h"
#include "model/meta/meta_data.h"
#include "model/startup/startup_data.h"

namespace brinvale {
namespace {

constexpr float statHeight = 84;

/// Without a name, the stat is the stars.
Text& AddStat(SceneObject& column, std::optional<DictionaryKeys> name, std::string objectName) {
    SceneObject& row = ui::Row(column, objectName, ui::Sized(0, statHeight), {.spacing = 10});
    row.Add<LayoutElement>({.height = statHeight});
    // Both branches fill the space before the value, the label by its flexible width and the icon
    // by a spacer, so the value keeps to the far end of the row.
    if (name) {
        Text& label = ui::Label(row, *name, theme::statName, ui::Sized(430, statHeight));
        label.Object().Add<LayoutElement>({.flexibleWidth = 1});
    } else {
        ui::Icon(row, "icons/stars", ui::Sized(70, 70));
        ui::Spacer(row);
    }
    Text& value = ui::Label(row, "", theme::meta::statValue, ui::Sized(380, statHeight));
    value.Object().name = "Value";
    // A value can be a player's name, as in the RecordHolder row, so it is shown as plain text and
    // not read as markup.
    value.SetLiteral(true);
    return value;
}

}  // namespace

// The callbacks in `links` are moved into the component, except `liveFish`, which is called once
// here and of which only the resulting slot is passed on.
PopUp_FishInfo& BuildFishInfo(SceneObject& popUps, const MetaNeeds& data, MetaOperations& server,
                              BundleDownloader& downloader, FishInfoLinks links) {
    const auto popUp = ui::PopUp(popUps, "FishInfo", "", 960);
    popUp.title.SetLiteral(true);
    SceneObject& top = popUp.body.AddChild("Top", ui::Sized(0, 420));
    top.Add<LayoutElement>({.height = 420});
    SceneObject& water = ui::Panel(top, "Water", theme::well, Placement::Fill());
    SceneObject& swim = water.AddChild("LiveFish", Placement::Fill(Insets::All(30)));
    const LiveFishSlot fish = links.liveFish(swim);
    SceneObject& loading = ui::LoadingIcon(water);

    SceneObject& where = ui::Row(popUp.body, "Location", ui::Sized(0, 130), {.spacing = 20});
    where.Add<LayoutElement>({.height = 130});
    Image& preview = ui::Icon(where, "", ui::Sized(200, 120));
    Text& location = ui::Label(where, "", theme::heading, ui::Sized(420, 120));
    location.Object().name = "LocationName";

    SceneObject& stats =
        ui::Column(popUp.body, "Stats", ui::Sized(0, 0), {.spacing = 6, .stretch = true});
    Text& stars = AddStat(stats, std::nullopt, "Stars");
    Text& times = AddStat(stats, DictionaryKeys::fish_info_times_caught_stat, "TimesCaught");
    Text& yours = AddStat(stats, DictionaryKeys::fish_info_your_record_stat, "YourRecord");
    Text& world = AddStat(stats, DictionaryKeys::fish_info_world_record_stat, "WorldRecord");
    Text& holder = AddStat(stats, DictionaryKeys::fish_info_record_holder_stat, "RecordHolder");
    // The avatar belongs in the record holder's row, but AddStat returns only the value text, so
    // the row is reached as that label's parent. Being added last, the picture comes after the
    // name.
    Image& avatar = ui::Icon(*holder.Object().Parent(), "", ui::Sized(80, 80));

    const auto top100 = ui::TextButton(popUp.footer, "Top100", theme::blue,
                                       DictionaryKeys::fish_info_top_100, ui::Sized(380, 150));
    const auto go = ui::TextButton(popUp.footer, "GoFishing", theme::green,
                                   DictionaryKeys::fish_info_go_to_location, ui::Sized(420, 150));

    // The component is given the widgets made above, so it can only be added once they all exist.
    // Designated initialisers have to keep the declaration order of the fields.
    auto& info = popUp.holder.Add<PopUp_FishInfo>({
        .data = data,
        .server = server,
        .downloader = downloader,
        .window = {.popUp = popUp.window,
                   .popUpAnimations = popUp.animations,
                   .title = popUp.title,
                   .loadingIcon = loading,
                   .fish = fish},
        .location = {.locationName = location, .locationPreview = preview},
        .records = {.starsNumber = stars,
                    .timesCaught = times,
                    .yourRecord = yours,
                    .worldRecord = world,
                    .recordHolder = holder,
                    .recordHolerAvatar = avatar},
        .scene = {.preview = std::move(links.sprite),
                  .locationSelect = std::move(links.locationSelect),
                  .closeAnyScreenOpen = std::move(links.closeAnyScreenOpen),
                  .openFishRecords = std::move(links.openFishRecords),
                  .inTown = links.inTown},
    });
    popUp.close.onClick.Add(info, &PopUp_FishInfo::ClosePopUp);
    top100.onClick.Add(info, &PopUp_FishInfo::Top100);
    go.onClick.Add(info, &PopUp_FishInfo::GOTO);
    Listen(data.meta.onOpenFishInfoPopUp, info, &PopUp_FishInfo::PopUp);
    Listen(data.meta.onFishInfoResponseReceived, info, &PopUp_FishInfo::SetFishInfo);
    Listen(data.startup.onAssetBundleMustBeDownloaded, info,
           &PopUp_FishInfo::ShowSceneDownloaderOverlay);
    Listen(data.startup.onAssetBundleDownloadFinished, info, &PopUp_FishInfo::DownloadHasFinished);
    return info;
}

// Screen can be any component that has the seven fields named below, in that order, and a
// CloseScreen that accepts a bool; a type without them fails to compile.
template <class Screen>
Screen& BuildList(SceneObject& screens, std::string name, const MetaNeeds& data,
                  MetaOperations& server, ui::Caption title) {
    const auto screen = ui::FullScreen(screens, std::move(name), std::move(title));
    const auto list = ui::ScrollList(screen.body);
    auto& component = screen.holder.Add<Screen>({
        .data = data,
        .server = server,
        .animation = screen.animation,
        .title = screen.title,
        .loadingIcon = ui::LoadingIcon(screen.body),
        .content = list.content,
        .scroll = list.view,
    });
    // A lambda, because CloseScreen is given an argument. Capturing `component` by reference
    // refers to the component itself, not to this local name, so the capture does not dangle when
    // the function returns.
    screen.close.onClick.Add(component, [&component] { component.CloseScreen(true); });
    return component;
}

FishWorldRecordScreen& BuildFishRecords(SceneObject& screens, const MetaNeeds& data,
                                        MetaOperations& server) {
    // Titled by the fish when it opens.
    auto& records = BuildList<FishWorldRecordScreen>(screens, "FishRecords", data, server, "");
    // LoadRankings is a member of RankingListScreen, which both list screens use. Each listens to
    // its own event, so an answer about one fish's records does not land in the star ranking.
    Listen(data.meta.onFishRankingsResponseReceived, records, &RankingListScreen::LoadRankings);
    return records;
}

RankingScreen& BuildRankings(SceneObject& screens, const MetaNeeds& data, MetaOperations& server) {
    auto& rankings = BuildList<RankingScreen>(screens, "Rankings", data, server,
                                              DictionaryKeys::rankingsScreen_titel);
    Listen(data.meta.rankingsResponceReceivedEvent, rankings, &RankingListScreen::LoadRankings);
    return rankings;
}

}  // namespace brinvale
