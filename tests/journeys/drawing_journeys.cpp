#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/shopping.h"
#include "engine/core/engine.h"
#include "platform/render/renderer.h"

namespace brinvale {
namespace {

/// Draws every frame, as the main loop does.
struct EveryFrame : FrameWatcher {
    explicit EveryFrame(Journey& journey) : journey(journey) { journey.watcher = this; }
    ~EveryFrame() override { journey.watcher = nullptr; }

    void BeforeFrame() override {}
    void AfterFrame() override { journey.GetRenderer()->Draw(); }

    Journey& journey;
};

/// A frame at rest keeps parts of the frames before it; the picture must be the one that a frame
/// drawn afresh shows. The interface painted onto a picture of its own first rounds a level or two
/// apart, and the driver puts an edge that runs exactly through pixel centres one row aside in a
/// picture of its own: a few pixels along such edges come out somewhat lighter or darker.
void ExpectAsDrawnAfresh(Journey& journey, const std::string& where) {
    constexpr int rounding = 2;
    constexpr int edgeShift = 16;
    const EveryFrame drawing(journey);
    journey.RunFor(3);
    Renderer& renderer = *journey.GetRenderer();
    const Screenshot kept = renderer.Capture();
    renderer.Forget();
    const Screenshot fresh = renderer.Capture();

    ASSERT_EQ(kept.Size(), fresh.Size());
    int worst = 0;
    int beyondRounding = 0;
    for (int y = 0; y < kept.Size().y; ++y) {
        for (int x = 0; x < kept.Size().x; ++x) {
            const glm::ivec3 apart = glm::abs(kept.At(x, y) - fresh.At(x, y));
            const int most = std::max({apart.r, apart.g, apart.b});
            worst = std::max(worst, most);
            beyondRounding += most > rounding;
        }
    }
    EXPECT_LE(worst, edgeShift) << where;
    EXPECT_LE(beyondRounding, kept.Size().x * kept.Size().y / 1000) << where;
}

TEST(Drawing, AtRestEachScreenShowsWhatAFrameDrawnAfreshShows) {
    Journey journey({.starter = "veteran", .draw = true});
    journey.Start();
    WaitUntilAtRest(journey);
    // The aim's pin bobs and the buttons shine over the moving water.
    ExpectAsDrawnAfresh(journey, "fishing");

    OpenShopOn(journey, "Baits");
    ExpectAsDrawnAfresh(journey, "the shop");
    CloseShop(journey);

    journey.Tap("TownButton");
    journey.WaitFor("the town", [&] {
        return journey.GetEngine().scenes.ActiveName() == "brinvale" && journey.IsPlaying() &&
               journey.network.IsIdle();
    });
    ExpectAsDrawnAfresh(journey, "the town");
}

}  // namespace
}  // namespace brinvale
