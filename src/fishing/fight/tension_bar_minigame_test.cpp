/*
 * Provides a fight for tuning that runs on data of its own. In debug builds a hidden component
 * waits for the Home key and builds or destroys a panel with three sliders, a button and the fight
 * view. The button copies the slider values into the data and raises the bite event. With `NDEBUG`
 * defined, the entry point is an empty function, so callers need no condition of their own.
 */
#include "fishing/fight/tension_bar_minigame_test.h"

#ifdef NDEBUG

void brinvale::AddTensionBarMinigameTest(SceneObject&) {}

#else

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "fishing/fight/fight_view.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/fishing/fishing_data.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "model/town/town_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

/// A bar that a touch sets to a whole number.
class TuningSlider : public Component, public DragHandler {
public:
    TuningSlider(ui::BarWidget bar, int value, int most) : value(value), most(most), bar(bar) {
        Show();
    }

    int value;

private:
    // A mere press sets the value too, without any dragging.
    void OnDragPossible(const PointerEvent& touch) override { OnDrag(touch); }
    void OnDrag(const PointerEvent& touch) override {
        const Rect area = bar.object.Frame().WorldRect();
        // Halfway along a bar with a maximum of 120 gives 60.
        value = RoundToInt(most * InverseLerp(area.min.x, area.max.x, touch.position.x));
        Show();
    }
    void Show() {
        bar.fill.SetProgress(value / most);
        bar.label.SetText(fmt::format("{}: {}", bar.object.name, value));
    }

    // A float, so that `value / most` is no integer division: 30 of 120 must fill a quarter, not
    // nothing.
    float most;
    ui::BarWidget bar;
};

class TensionBarMinigameTest : public Component {
    void OnUpdate() override {
        if (!GetEngine().input.WasPressed(Key::Home)) return;
        // Relies on the handle turning false once its object is destroyed; otherwise the key could
        // not open the panel again.
        if (panel) return panel->Destroy();
        panel = Object().Build("FightTuning", [this](SceneObject& root) { BuildPanel(root); });
    }

    void BuildPanel(SceneObject& root) {
        // The test's data starts out without the surrounding UI's language, so it is taken over
        // before the fight is built.
        data.foundation.language = ui::DataOf(root).language;
        root.Frame().Place(Placement::Fill());
        root.Add<Image>({.color = theme::deepSea});
        SceneObject& column = ui::Column(
            root, "Sliders", Placement::At(anchors::left, {800, 440}, {theme::margin, 160}));
        const auto slider = [&column](const char* name, int value, int most) -> TuningSlider& {
            const auto bar = ui::ProgressBar(column, name, theme::blue.color, ui::Sized(0, 80));
            return bar.object.Add<TuningSlider>(bar, value, most);
        };
        // With the starting values, 8 stars against a power of 30 make a ratio of 0.27, for which
        // `FishPull` gives 3.2.
        auto& stars = slider("Stars", 8, 120);
        auto& power = slider("Power", 30, 120);
        auto& hitPoints = slider("Hit points", 130, 600);
        // The captured references name the slider components themselves, so they hold after
        // `BuildPanel` returns, for as long as the panel stands.
        ui::TextButton(column, "Bite", theme::green, "Bite").onClick.Add(root, [&, this] {
            data.fishing.fishCastStars.SetValue(stars.value);
            data.town.playerEquipment.equipment.max_power = power.value;
            data.fishing.fishCastHP.SetValue(hitPoints.value);
            data.fishing.castResultBoosterSpeed.SetValue(1);
            // Raised last, since listeners may read the stars, power and hit points at once.
            session.biteEvent.Raise();
        });
        BuildFight(root, data, session);
    }

    // Its own, so that the real game hears nothing of it.
    struct {
        FoundationData foundation;
        ConnectionData connection;
        StartupData startup;
        CurrenciesData currencies;
        ShopData shop;
        AccountData account;
        FishingData fishing;
        WorldMapData worldmap;
        TownData town;
    } data;
    // Like the data, a member and not a local, because the fight goes on using it after
    // `BuildPanel` has returned.
    FishingSession session;
    Handle<SceneObject> panel;
};

}  // namespace

void AddTensionBarMinigameTest(SceneObject& canvas) {
    canvas.AddChild("TensionBarMinigameTest", Placement::Fill()).Add<TensionBarMinigameTest>();
}

}  // namespace brinvale

#endif
