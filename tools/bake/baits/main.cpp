/*
 * Makes one bait picture for each species row: the species' name selects a bait row, whose shape
 * and colours fill the placeholders of an SVG frame, and an external converter turns the finished
 * text into a PNG. An exception along the way ends the job through RunJob, while pictures drawn
 * before it stay on disk.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bake/common/color.h"
#include "bake/common/files.h"
#include "bake/common/job.h"
#include "bake/common/species.h"

namespace brinvale::bake {
namespace {

constexpr Color sunlight = Rgb(0xFFFDF0);
constexpr Color shadow = Rgb(0x2A1848);

void Replace(std::string& text, const std::string& placeholder, const std::string& value) {
    // Advancing by the value's length steps over the inserted text, so a value that contains the
    // placeholder itself is not expanded again.
    for (size_t at = 0; (at = text.find(placeholder, at)) != text.npos; at += value.size()) {
        text.replace(at, placeholder.size(), value);
    }
}

std::string Draw(const Row& bait, const std::string& shapeFolder) {
    std::string svg = ReadFile(shapeFolder + "/frame.svg");
    // The shape goes in before the colours, so that colour placeholders inside its text are filled
    // by the loop below too.
    Replace(svg, "{shape}", ReadFile(shapeFolder + "/" + bait.Text("shape") + ".svg"));
    const Color main = ParseColor(bait.Text("color"));
    const Color accent = ParseColor(bait.Text("accent"));
    const std::pair<const char*, Color> palette[] = {
        {"{main}", main},
        {"{light}", glm::mix(main, sunlight, 0.55f)},
        {"{dark}", glm::mix(main, shadow, 0.3f)},
        {"{accent}", accent},
        {"{accentLight}", glm::mix(accent, sunlight, 0.45f)},
    };
    for (const auto& [placeholder, color] : palette) {
        // Adding 0.5 before the truncating conversion rounds to the nearest byte: a channel of 0.5
        // gives 127.5 + 0.5 = 128.
        const glm::ivec3 bytes(color * 255.0f + 0.5f);
        Replace(svg, placeholder, fmt::format("rgb({},{},{})", bytes.r, bytes.g, bytes.b));
    }
    return svg;
}

void Rasterize(const std::string& svg, const std::string& path) {
    CreateParentFolders(path);
    // Handed over in the environment, the path needs no quoting for the shell.
    setenv("PICTURE", path.c_str(), 1);
    FILE* converter = popen("exec rsvg-convert --output \"$PICTURE\"", "w");
    if (converter) std::fputs(svg.c_str(), converter);
    // pclose sends the remaining text, ends the converter's input and waits for its exit status,
    // so the picture is finished when this succeeds.
    if (!converter || pclose(converter) != 0) throw std::runtime_error("cannot draw " + path);
}

void BakeBaits(const Arguments& arguments) {
    const std::vector<Row> baits = ReadTable(arguments[1]);
    const SpeciesFolders folders{arguments[3] + "/bait", arguments[4], "bait"};
    for (const Row& species : ReadTable(arguments[0])) {
        const std::string& name = species.Text("name");
        // If several bait rows name the same fish, the first one is used.
        const auto bait =
            std::ranges::find(baits, name, [](auto& row) { return row.Text("fish"); });
        if (bait == baits.end()) species.Fail(name + " has no bait");
        Rasterize(Draw(*bait, arguments[2]), folders.For(species) + "/bait_" + name + ".png");
    }
}

}  // namespace
}  // namespace brinvale::bake

int main(int argc, char** argv) {
    return brinvale::bake::RunJob(argc, argv, {"SPECIES", "BAITS", "SHAPES", "CLIENT", "STAGE"},
                                  brinvale::bake::BakeBaits);
}
