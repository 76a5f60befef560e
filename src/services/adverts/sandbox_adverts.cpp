/*
 * Provides an advert network that needs no outside service. Each video counts as loaded when it is
 * made, and Show builds a card with a progress bar and a close button. The card's onClosed signal
 * tells the video whether it was watched to the end, and the video passes that on through the
 * shared AdvertFlags.
 */
#include "services/adverts/sandbox_adverts.h"

#include "foundations/kit/kit.h"

namespace brinvale {
namespace {

constexpr float watchSeconds = 5;

/// Plays for a few seconds and closes, with the reward; or is closed before, without it.
class AdvertCard : public Component {
public:
    struct Config {
        ui::BarWidget bar;
    };
    explicit AdvertCard(Config config) : config(config) {}

    // Both endings come through here: OnUpdate passes true when the time is up, the close button
    // false.
    void Close(bool watched) {
        SetEnabled(false);
        Object().Destroy();
        onClosed.Invoke(watched);
    }

    Signal<bool> onClosed;

private:
    void OnUpdate() override {
        played += DeltaTime();
        // Returning here keeps the bar's fraction below 1. At 1.5 seconds played the bar stands at
        // 0.3, and the label rounds 3.5 up to 4.
        if (played >= watchSeconds) return Close(true);
        config.bar.fill.SetProgress(played / watchSeconds);
        config.bar.label.SetText(fmt::format("Reward in {}", std::ceil(watchSeconds - played)));
    }

    Config config;
    float played = 0;
};

// It stands in for an advertiser's screen, so its words are not in the game's dictionary.
AdvertCard& BuildAdvertCard(SceneObject& parent, FoundationData& data) {
    SceneObject& canvas = ui::NewCanvas(parent, "SandboxAdvert", data, theme::order::Cover);
    canvas.AddChild("Back", Placement::Fill()).Add<Image>({.color = theme::navy});

    SceneObject& column =
        ui::Column(canvas, "Card", ui::Sized(900, 1300), {.spacing = 56, .stretch = true});
    ui::Pulse(ui::Icon(column, "icons/advert", ui::Sized(0, 320)).Object());
    ui::Label(column, "Sandbox Advert", theme::services::sandboxAdvert);
    ui::Label(column,
              "This card stands in for a video. Watch it to the end to earn the reward, or close "
              "it and earn nothing.",
              theme::body.Colored(theme::cream));
    // The component is added to the canvas, so that is the object which Close destroys, not just
    // the bar.
    auto& card = canvas.Add<AdvertCard>(
        {ui::ProgressBar(column, "AdvertProgress", theme::green.color, ui::Sized(0, 90))});

    ui::CloseButton(canvas, Placement::At(anchors::topRight, {150, 150}, Vector2(-theme::margin)),
                    "CloseAdvert")
        .onClick.Add(card, [&card] { card.Close(false); });
    return card;
}

class SandboxVideo final : public RewardedVideo, public Tracked {
public:
    SandboxVideo(SceneObject& parent, FoundationData& data, AdvertFlags& flags)
        : parent(parent), data(data), flags(flags) {
        flags.loaded = true;
    }

    // False once shown, which keeps RewardedAdsManager::ShowAd from showing the same video twice.
    bool IsLoaded() const override { return !shown; }

    void Show() override {
        shown = true;
        flags.opening = true;
        BuildAdvertCard(parent, data).onClosed.Add(*this, [this](bool watched) {
            // The reward is set before closed, because the manager looks at it only when it finds
            // closed set.
            flags.userEarnedReward = watched;
            flags.closed = true;
        });
    }

private:
    SceneObject& parent;
    FoundationData& data;
    AdvertFlags& flags;
    bool shown = false;
};

}  // namespace

// The returned function keeps references, so parent and data must outlive it and the videos it
// makes.
AdvertNetwork SandboxAdverts(SceneObject& parent, FoundationData& data) {
    return [&parent, &data](AdvertFlags& flags) {
        return std::make_unique<SandboxVideo>(parent, data, flags);
    };
}

}  // namespace brinvale
