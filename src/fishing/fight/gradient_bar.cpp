/*
 * Draws the tension gauge as a strip of coloured stops and tints another graphic by the pointer's
 * zone. `DrawGradient` turns the star count into stops for the strip and sizes the frame round the
 * green, and `OnUpdate` repeats that when the stars differ from those last drawn. `Paint` fills
 * the bands between neighbouring stops.
 */
#include "fishing/fight/gradient_bar.h"

#include "engine/core/scene_object.h"
#include "engine/ui/drawing/painter.h"

namespace brinvale {
namespace {

constexpr Color limit = Color::Hex(0x7A1420);
constexpr Color red = Color::Hex(0xF03A2E);
constexpr Color orange = Color::Hex(0xFF8F1F);
constexpr Color yellow = Color::Hex(0xFFDC32);
constexpr Color green = Color::Hex(0x4FD63C);
/// The share of the width over which one zone's colour melts into the next, on either side.
constexpr float melt = 0.012f;

}  // namespace

void TensionBar::Paint(Painter& painter) {
    const Rect whole = LocalRect();
    const Picture white = painter.Place(nullptr, Look{}, 1);
    // Fewer than two stops draw nothing. The stops must ascend, as a band blends from its left
    // stop to its right one.
    for (std::size_t i = 1; i < grd.size(); ++i) {
        const float left = Lerp(whole.min.x, whole.max.x, grd[i - 1].position);
        const float right = Lerp(whole.min.x, whole.max.x, grd[i].position);
        Polygon band({{left, whole.min.y}, {right, whole.max.y}}, white.uv, ShownColor());
        for (Polygon::Corner& corner : band.Corners()) {
            corner.color = corner.color * grd[corner.position.x < right ? i - 1 : i].color;
        }
        painter.Fill(band, white);
    }
}

void GradientBar::DrawGradient(int stars) {
    previousStarsValue = stars;
    // Width 1 and no pointer give the zones as shares measured from the middle, so a green of 0.25
    // makes the frame half as wide as the gauge.
    const TensionZones zones = TensionZones::For(stars, 1, 0);
    const float width = Object().Frame().Size().x;
    config.frame.SetSize({2 * zones.green * width, config.frame.Size().y});

    const float yellowPos = Lerp(0.225f, 0.4f, NormalizedStars(stars));
    std::vector<TensionBar::Stop> stops{
        {0, limit},
        {0.015f, limit},
        {0.04f, red},
        {0.5f - zones.orange - melt, red},
        {0.5f - zones.orange + melt, orange},
        {0.5f - zones.yellow - melt, orange},
        {0.5f - zones.yellow + melt, yellow},
        {yellowPos, yellow},
        {0.5f - zones.green + melt / 2, green},
    };
    // Mirrors the left half backwards, which keeps the positions ascending: 0.04 becomes 0.96.
    // Counting down from the old size leaves out the stops added here.
    for (std::size_t i = stops.size(); i-- > 0;) {
        stops.push_back({1 - stops[i].position, stops[i].color});
    }
    config.strip.SetGradient(std::move(stops));
}

void GradientBar::OnUpdate() {
    if (config.starsReference.Value() != previousStarsValue) DrawGradient(config.starsReference);
}

ShowCurrentSection::ShowCurrentSection(TensionBarSectionReference currentSection)
    : currentSection(currentSection), myImage(Object().Get<Graphic>()) {}

void ShowCurrentSection::OnUpdate() {
    // Indexed by the section's number, so the order must follow the enum's.
    static constexpr Color bySection[] = {
        {0, 1, 0}, {1, 0.9216f, 0.0157f}, {1, 0.5f, 0}, {1, 0, 0}, colors::black};
    myImage.SetColor(bySection[static_cast<int>(currentSection.Value())]);
}

}  // namespace brinvale
