/*
 * Builds the two kinds of window, each as a holder that stays active around an inner object that
 * starts inactive. Components and listeners on the holder therefore keep working while the window
 * is closed. A pop-up takes its height from its content through a layout and is moved by
 * UIAnimations, whereas a full screen is placed by fixed bars and moved by a ScreenAnimation on
 * its holder. Both return their parts for the caller to fill.
 */
#include "foundations/kit/frames.h"

#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"

namespace brinvale::ui {
namespace {

constexpr float closeBarHeight = 190;
constexpr Color nightSea = Color::Hex(0x0A3554);
constexpr Color brightSea = Color::Hex(0x1E78AE);

// The gleam and the lip are children added after the bar's own image, so they lie over its top 6
// and bottom 8 units. Content added to the bar later lies over them in turn.
SceneObject& SeaBar(SceneObject& parent, std::string name, const Placement& placement) {
    SceneObject& bar = parent.AddChild(std::move(name), placement);
    bar.Add<Image>({.color = brightSea, .bottomTint = {0.5f, 0.63f, 0.67f, 1}});
    bar.AddChild("Gleam", Placement::Top(6)).Add<Image>({.color = colors::white.WithAlpha(0.22f)});
    bar.AddChild("Lip", Placement::Bottom(8)).Add<Image>({.color = nightSea});
    return bar;
}

}  // namespace

PopUpWidget PopUp(SceneObject& canvas, const std::string& name, Caption title, float width) {
    FoundationData& data = DataOf(canvas);
    // Centred below the status bar, so that a tall window's close button leaves the counters free.
    SceneObject& holder =
        canvas.AddChild(name + "Holder", Placement::Fill({.top = theme::statusBarHeight}));
    // The height of 0 is only a start: the fitter below sets it from the rows in the column.
    SceneObject& window = holder.AddChild(name, Sized(width, 0));
    window.SetActive(false);
    window.Add<VerticalLayout>(
        {.padding = {0, 0, 0, theme::margin + 8}, .spacing = theme::gap + 8, .stretch = true});
    window.Add<ContentFitter>({.height = true});
    // Hiding at the start makes Animate add the opening and closing clips. The two listeners are
    // pointers into FoundationData, which must outlive the window.
    UIAnimations& animations = Animate(window, {
                                                   .popUpTime = 0.25f,
                                                   .startHidden = true,
                                                   .setDarkenedBackgroundWhenShown = true,
                                                   .selfBgId = name,
                                                   .backgroundOpacity = 0.6f,
                                                   .onPopUpOpened = &data.onPopUpOpened,
                                                   .onPopUpClosed = &data.onPopUpClosed,
                                                   .muteButton = true,
                                               });

    // Negative insets push the shadow past the window: 50 at the sides, 30 above and 70 below, so
    // it seems to fall downwards.
    Image& shade = Skin(window.AddChild("Shadow", Placement::Fill({-50, -30, -50, -70})),
                        theme::shadow, colors::black.WithAlpha(0.45f));
    shade.SetTakesTouches(false);
    // Without this the column would treat the shadow as a row and push the title bar down. The
    // back panel needs the same, and both still follow the window's height because they fill it.
    shade.Object().Add<LayoutElement>({.ignore = true});
    Panel(window, "Back", theme::panel, Placement::Fill()).Add<LayoutElement>({.ignore = true});

    SceneObject& bar = Panel(window, "TitleBar", theme::titleBar, Sized(0, theme::titleBarHeight));
    const Insets sides = Insets::Symmetric(theme::margin + 8, 0);
    // Braces evaluate their items from left to right, so the body is added before the footer and
    // the column stacks them in that order. Moving these items, or the fields they fill, would
    // change the layout too.
    return {holder,
            window,
            animations,
            Label(bar, std::move(title), theme::title, Placement::Fill({120, 16, 120, 20})),
            Column(window, "Body", Sized(0, 0),
                   {.padding = sides, .spacing = theme::gap, .stretch = true}),
            Row(window, "Footer", Sized(0, 0), {.padding = sides, .spacing = theme::gap}),
            CloseButton(bar, Placement::Around(anchors::topRight, Vector2(theme::touchTarget),
                                               {-36, -32}))};
}

ScreenWidget FullScreen(SceneObject& canvas, const std::string& name, Caption title) {
    SceneObject& holder = canvas.AddChild(name + "Holder", Placement::Fill());
    SceneObject& popUp = holder.AddChild(name, Placement::Fill());
    popUp.SetActive(false);
    popUp.Add<TouchArea>();

    // The window reaches up behind the status bar, so that the open screen hides the whole world.
    SceneObject& window = popUp.AddChild("Window", Placement::Fill());
    window.Add<Mask>();
    // This group sits on the window and so takes in the body as well. The body has a second group
    // of its own, which lets the animation treat the content apart from the bars.
    auto& bars = window.Add<CanvasGroup>();
    window.Add<Image>({.color = theme::cream});
    // The insets are the heights of the bars above and below, so the body must change along with
    // them.
    SceneObject& body = window.AddChild(
        "Body",
        Placement::Fill({0, theme::statusBarHeight + theme::titleBarHeight, 0, closeBarHeight}));
    auto& content = body.Add<CanvasGroup>();

    SeaBar(window, "StatusBack", Placement::Top(theme::statusBarHeight));
    SceneObject& bar = SeaBar(
        window, "TitleBar", Placement::Top(theme::titleBarHeight, {.top = theme::statusBarHeight}));
    SceneObject& footer = SeaBar(window, "Footer", Placement::Bottom(closeBarHeight));

    // The starting height is that of the three bars together, which is the window with no body
    // showing between them.
    auto& animation = holder.Add<ScreenAnimation>({
        .popUp = popUp,
        .window = window,
        .content = content,
        .bars = bars,
        .initHeight = theme::statusBarHeight + theme::titleBarHeight + closeBarHeight,
    });
    return {holder,
            popUp,
            animation,
            Label(bar, std::move(title), theme::title,
                  Placement::Fill({theme::margin, 12, theme::margin, 16})),
            body,
            footer,
            CloseButton(footer, Sized(150, 150))};
}

}  // namespace brinvale::ui
