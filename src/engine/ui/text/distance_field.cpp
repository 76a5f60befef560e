/*
 * Turns the coverage of a drawn glyph into a smaller grid of distances to its edge. Two fine grids
 * are seeded from the coverage, one with squared distances to ink and one to paper, and Spread
 * carries them over all cells. The difference of their roots is positive inside the letter and
 * negative outside. Averaging it over blocks of fine pixels gives the bytes of the result.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace brinvale {
namespace {

// Finite, because Crossing subtracts two cells and infinity minus infinity would be NaN.
constexpr float far = 1e12f;
constexpr int oversampling = Typeface::pixelsPerEm / DistanceField::pixelsPerEm;

/// Squared distances on a grid, found row by row and column by column as the lower envelope
/// of parabolas (Felzenszwalb and Huttenlocher).
class SquaredDistances {
public:
    SquaredDistances(glm::ivec2 size, float initial)
        : size(size),
          cells(size.x * size.y, initial),
          line(std::max(size.x, size.y)),
          apexes(line.size()),
          starts(line.size() + 1) {}

    float& At(int x, int y) { return cells[y * size.x + x]; }

    // The columns go first and the rows then work on their results, which together gives distances
    // in the plane.
    void Spread() {
        for (int x = 0; x < size.x; ++x) SpreadLine(&cells[x], size.x, size.y);
        for (int y = 0; y < size.y; ++y) SpreadLine(&cells[y * size.x], 1, size.x);
    }

private:
    // Where the parabolas over two cells meet; `right` must be the greater index. Equal values at
    // 0 and 2 meet at (4 - 0) / 4 = 1.
    float Crossing(int left, int right) const {
        return (line[right] - line[left] + static_cast<float>(right * right - left * left)) /
               static_cast<float>(2 * (right - left));
    }

    void SpreadLine(float* first, int stride, int count) {
        // A copy, since the cells are overwritten below while their old values are still needed.
        for (int i = 0; i < count; ++i) line[i] = first[i * stride];
        apexes[0] = 0;
        starts[0] = -INFINITY;
        starts[1] = INFINITY;
        // A new parabola removes those it hides. The start of -INFINITY keeps the first from being
        // popped without a replacement. Cells of 0, far, far drop the middle one and end as 0, 1,
        // 4.
        for (int i = 1, last = 0; i < count; ++i) {
            float start = Crossing(apexes[last], i);
            while (start <= starts[last]) start = Crossing(apexes[--last], i);
            apexes[++last] = i;
            starts[last] = start;
            starts[last + 1] = INFINITY;
        }
        for (int i = 0, parabola = 0; i < count; ++i) {
            while (starts[parabola + 1] < static_cast<float>(i)) ++parabola;
            const int apex = apexes[parabola];
            first[i * stride] = line[apex] + static_cast<float>((i - apex) * (i - apex));
        }
    }

    glm::ivec2 size;
    std::vector<float> cells;
    std::vector<float> line;
    std::vector<int> apexes;
    std::vector<float> starts;
};

}  // namespace

DistanceField MakeDistanceField(const GlyphCoverage& glyph) {
    if (glyph.values.empty()) return {};
    constexpr int margin = DistanceField::margin * oversampling;
    DistanceField field;
    // Adding 1 rounds up when `oversampling` is 2: a width of 13 with margins of 22 gives 58 / 2 =
    // 29, enough for all 57 fine pixels.
    field.size = (glm::ivec2(glyph.width, glyph.height) + 2 * margin + 1) / oversampling;
    field.topLeft = glm::vec2(glyph.left - margin, glyph.top + margin) /
                    static_cast<float>(Typeface::pixelsPerEm);

    SquaredDistances toInk(field.size * oversampling, far);
    // Starts as paper everywhere, just as `toInk` starts without ink, so empty pixels and the
    // margin need no writing.
    SquaredDistances toPaper(field.size * oversampling, 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const std::uint8_t coverage = glyph.values[y * glyph.width + x];
            if (coverage == 0) continue;
            // A partly covered pixel tells how far from its centre the edge runs.
            const float depth = coverage / 255.f - 0.5f;
            // A coverage of 204 is 0.3 deep and stores 0.09 as its way to paper. A full pixel
            // knows nothing of the edge and leaves it to Spread.
            const float inside = coverage == 255 ? far : depth * depth;
            toInk.At(x + margin, y + margin) = depth < 0 ? depth * depth : 0;
            toPaper.At(x + margin, y + margin) = depth > 0 ? inside : 0;
        }
    }
    toInk.Spread();
    toPaper.Spread();

    constexpr int samples = oversampling * oversampling;
    field.values.reserve(field.size.x * field.size.y);
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            float depth = 0;
            for (int sample = 0; sample < samples; ++sample) {
                const int fineX = x * oversampling + sample % oversampling;
                const int fineY = y * oversampling + sample / oversampling;
                depth += std::sqrt(toPaper.At(fineX, fineY)) - std::sqrt(toInk.At(fineX, fineY));
            }
            // The margin is the full range: an average depth of 11 fine pixels with a margin of 22
            // gives 0.75, stored as 191.
            const float value = std::clamp(0.5f + depth / (samples * 2 * margin), 0.f, 1.f);
            field.values.push_back(static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    }
    return field;
}

}  // namespace brinvale
