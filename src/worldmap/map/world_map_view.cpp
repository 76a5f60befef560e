/*
 * Builds the map screen, the badge on its button and the release countdown, and connects them to
 * the game's events. All three components sit on the map's own object, while the badge and the
 * countdown window hang under the button and the rail. One list response feeds all of them:
 * frames, marks and timer. The countdown's end leads back to the badge and to a new request, which
 * closes the circle.
 */
#include "worldmap/map/world_map_view.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "worldmap/map/new_location_in.h"
#include "worldmap/map/world_map_exclamation_mark.h"
#include "worldmap/map/world_map_screen.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {
namespace {

WorldMapScreen& BuildScreen(SceneObject& canvas, const WorldMapNeeds& data,
                            WorldMapOperations& server, ResourcesLoader& loader,
                            BundleDownloader& downloader) {
    const auto screen = ui::FullScreen(canvas, "WorldMap", DictionaryKeys::worldmap_title);
    screen.body.AddChild("Chart", Placement::Fill())
        .Add<Image>({.sprite = canvas.GetEngine().resources.GetSprite("worldmap/background"),
                     .fit = Image::Fit::Cover});
    const auto list =
        ui::ScrollList(screen.body, Placement::Fill(), {.padding = Insets::Symmetric(0, 60)});

    auto& map = screen.holder.Add<WorldMapScreen>(
        {data, server, loader, downloader, screen.animation, list.view});
    // CloseScreen is overloaded; the lambda picks the form without arguments, which also clears
    // the startup flag.
    screen.close.onClick.Add(map, [&map] { map.CloseScreen(); });
    Listen(data.worldmap.locationsListResponseReceivedEvent, map, &WorldMapScreen::LoadLocations);
    // Losing focus stops the countdown, and the list requested here on return starts it again
    // through SetNewLocationTimer.
    Listen(data.foundation.onAppRegainedFocus, map, &WorldMapScreen::RequestLocations);
    Listen(data.account.onAvatarSettingUpdated, map, &WorldMapScreen::OnAvatarChanged);
    // These three events are raised for downloads in general; the map tells its own apart by
    // locationToLoad and its waiting flag.
    Listen(data.startup.onAssetBundleMustBeDownloaded, map,
           &WorldMapScreen::ShowProgressBarInDownloadingLocation);
    Listen(data.startup.onAssetBundleDownloadHasBeenCancelled, map,
           &WorldMapScreen::CancelLocationBundleDownload);
    Listen(data.startup.onAssetBundleDownloadFinished, map,
           &WorldMapScreen::LocationBundleHasFinishedDownloading);
    return map;
}

WorldMapExclamationMark& BuildBadge(SceneObject& button, WorldMapScreen& map,
                                    const WorldMapNeeds& data) {
    SceneObject& badge = ui::Badge(button).object;
    ui::Pulse(badge, 0.18f);
    auto& mark = map.Object().Add<WorldMapExclamationMark>(
        {badge, data.currencies.playerStars, data.worldmap.locationsListScriptable});
    Listen(data.worldmap.locationsListResponseReceivedEvent, mark,
           &WorldMapExclamationMark::CheckLocationsToNotifyRelease);
    // Stars can change without a new list, so an unlock earned in play shows on the badge straight
    // away.
    Listen(data.currencies.playerStars.onIntVariableChanged, mark,
           &WorldMapExclamationMark::CheckIfLocationHasBeenUnlocked);
    // The mark has to know whether the map is open: opening clears the badge, and Show stays
    // silent until closing.
    map.onWorldMapScreenOpened.Add(mark, &WorldMapExclamationMark::WorldMapOpened);
    map.onWorldMapScreenClosed.Add(mark, &WorldMapExclamationMark::WorldMapClosed);
    return mark;
}

Animator& AddShowingClips(SceneObject& window) {
    auto& animator = window.Add<Animator>();
    const Property scale = property::Scale(window);
    animator.AddState({.name = "away", .clip = {{{scale, Curve::Constant(0)}}}});
    // Grows past full size to 1.1 at 0.25 s and settles at 1 by 0.35 s.
    animator.AddState({.name = "in", .clip = {{{scale, {{0, 0}, {0.25f, 1.1f}, {0.35f, 1}}}}}});
    // Must stay shorter than hidingTime in new_location_in.cpp, now 0.4 s, or the window is
    // switched off before it has shrunk.
    animator.AddState({.name = "out", .clip = {{{scale, {{0, 1}, {0.3f, 0}}}}}});
    animator.AddTransition({.to = "in", .boolParameter = "shown"});
    // Leaves only from "in", so clearing "shown" while the window is still "away" does not play
    // the shrinking clip from full size.
    animator.AddTransition({.from = "in", .to = "out", .boolParameter = "shown", .value = false});
    return animator;
}

NewLocationIn& BuildCountdown(SceneObject& rail, WorldMapScreen& map, const WorldMapNeeds& data) {
    SceneObject& window = ui::Panel(rail, "NewLocationIn", theme::card, ui::Sized(200, 260));
    // Starts inactive; Tick activates it once a week or less remains.
    window.SetActive(false);
    ui::Icon(window, "icons/world_map", Placement::At(anchors::top, {110, 110}, {0, -12}));
    ui::Label(window, DictionaryKeys::worldmap_new_location_in, theme::worldmap::comingSoon,
              Placement::Bottom(60, {12, 0, 12, 78}));
    SceneObject& pill =
        ui::Panel(window, "Time", theme::track, Placement::Bottom(54, {14, 0, 14, 24}));

    auto& countdown = map.Object().Add<NewLocationIn>({
        .locationsList = data.worldmap.locationsListScriptable,
        .language = data.foundation.language,
        .window = window,
        .remainingTimeText =
            ui::Label(pill, "", theme::worldmap::tag, Placement::Fill(Insets::Symmetric(12, 4))),
        .animator = AddShowingClips(window),
    });
    Listen(data.worldmap.locationsListResponseReceivedEvent, countdown,
           &NewLocationIn::SetNewLocationTimer);
    Listen(data.foundation.onAppLoosedFocus, countdown, &NewLocationIn::InstantHideWhenFocusLose);
    // Any screen that opens hides the window, and closing it brings the window back only if the
    // countdown is still ticking, since Unhide passes mustTick. The count itself goes on
    // meanwhile.
    Listen(data.foundation.onScreenOpened, countdown, &NewLocationIn::Hide);
    Listen(data.foundation.onScreenClosed, countdown, &NewLocationIn::Unhide);
    return countdown;
}

}  // namespace

IScreenable& BuildWorldMap(const WorldMapPlaces& places, const WorldMapNeeds& data,
                           WorldMapOperations& server, ResourcesLoader& loader,
                           BundleDownloader& downloader) {
    WorldMapScreen& map = BuildScreen(places.screensCanvas, data, server, loader, downloader);
    WorldMapExclamationMark& mark = BuildBadge(places.button, map, data);
    // The reference stays valid after this function because the countdown belongs to the map's
    // object.
    Signal<>& onReleased = BuildCountdown(places.rail, map, data).onLateralCounterEndedCounting;
    // At zero the badge lights without waiting for the server, and the new list then brings the
    // location's real state and the next countdown, if there is one.
    onReleased.Add(mark, &WorldMapExclamationMark::EnableExclamationMark);
    onReleased.Add(map, &WorldMapScreen::RequestLocations);
    return map;
}

}  // namespace brinvale
