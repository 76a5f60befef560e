/*
 * Builds one row of a ranking list as a tree of widgets and hands back references to the parts
 * that change from entry to entry. AddRankingRow makes the weight and the prize parts for every
 * kind of row and activates only the one asked for, so all the references can be bound. SetAspect
 * then dresses a row by place and ownership; it writes no text. ViewedShare is separate arithmetic
 * that turns an index into a share of the list.
 */
#include "meta/records/ranking_row.h"

#include "engine/core/resources.h"
#include "foundations/kit/kit.h"

namespace brinvale {
namespace {

constexpr float rowHeight = 150;
constexpr Color firstPlaceColor = Color::Hex(0xB07A00);
constexpr Color secondPlaceColor = Color::Hex(0x5E6E7A);
constexpr Color thirdPlaceColor = Color::Hex(0x8A4B22);
constexpr Color youPlaceColor = Color::Hex(0x1D6318);
constexpr Color normalColor = theme::navy;

PrizePart AddPrizePart(SceneObject& prize, std::string name, const Placement& placement) {
    SceneObject& part = prize.AddChild(std::move(name), placement);
    // The amount follows its icon, and a dash stands where the icon would.
    Image& icon = ui::Icon(part, "", Placement::At(anchors::left, {56, 56}, {10, 0}));
    icon.Object().name = "Icon";
    // The icon spans 10 to 66 (offset 10, width 56), so a left inset of 76 leaves a gap of 10.
    Text& amount = ui::Label(part, "", theme::meta::rankingAmount, Placement::Fill({76, 0, 0, 0}));
    amount.Object().name = "Amount";
    return {icon, amount};
}

}  // namespace

RankingRow AddRankingRow(SceneObject& content, RowEnd kind) {
    SceneObject& row = content.AddChild("RecordRow", ui::Sized(0, rowHeight));
    row.Add<LayoutElement>({.height = rowHeight});
    Image& frame = ui::Skin(row, {"ui/row", Insets::All(48)});
    SceneObject& line =
        ui::Row(row, "Line", Placement::Fill(Insets::Symmetric(20, 10)), {.spacing = 14});
    SceneObject& medalPlace = line.AddChild("Medal", ui::Sized(110, 110));
    Image& medal = ui::Icon(medalPlace, "icons/medal");
    Text& place =
        ui::Label(medalPlace, "", theme::meta::medalPlace, Placement::Fill({0, 30, 0, 0}));
    place.Object().name = "Place";
    Image& avatar = ui::Icon(line, "", ui::Sized(110, 110));
    SceneObject& names =
        ui::Column(line, "Names", ui::Sized(0, 120), {.spacing = 4, .stretch = true});
    names.Add<LayoutElement>({.flexibleWidth = 1});
    Text& name = ui::Label(names, "", theme::meta::rankingName);
    // Players choose their names: nothing in them is markup.
    name.SetLiteral(true);
    name.Object().name = "Name";
    // Under the start of the name, however long the name is.
    SceneObject& flagLine =
        ui::Row(names, "FlagLine", ui::Sized(0, 40), {.alignment = anchors::left});
    Image& flag = ui::Icon(flagLine, "", ui::Sized(60, 40));
    const bool ended = kind != RowEnd::none;
    SceneObject& starsFrame = ui::Panel(line, "Stars", {"ui/stars_frame", Insets::All(48)},
                                        ui::Sized(ended ? 170 : 260, 90));
    SceneObject& starsRow = ui::Row(starsFrame, "Row", Placement::Fill(), {.spacing = 4});
    ui::Icon(starsRow, "icons/stars", ui::Sized(50, 50));
    // Icon 50, spacing 4 and label 90 make 144 of the frame's 170; without an end part it is 50 +
    // 4 + 180 = 234 of 260, the same 26 to spare.
    Text& stars = ui::Label(starsRow, "", theme::smallCaption, ui::Sized(ended ? 90 : 180, 60));
    stars.Object().name = "StarCount";
    SceneObject& end = line.AddChild("End", ui::Sized(210, 130));
    end.SetActive(ended);
    Text& weight = ui::Label(end, "", theme::meta::rankingWeight, Placement::Fill({0, 20, 0, 20}));
    weight.Object().name = "Weight";
    weight.Object().SetActive(kind == RowEnd::weight);
    SceneObject& prize = end.AddChild("Prize", Placement::Fill());
    prize.SetActive(kind == RowEnd::prize);
    // Two parts of 60, each 4 from its edge, take 128 of the end's 130, so they stack without
    // overlapping.
    const PrizePart currency = AddPrizePart(prize, "Currency", Placement::Top(60, {0, 4, 0, 0}));
    const PrizePart booster = AddPrizePart(prize, "Booster", Placement::Bottom(60, {0, 0, 0, 4}));
    // The order has to match the fields of RankingRow: neighbours share a type, so two swapped
    // images or texts would still compile. The flag precedes the name here although it is created
    // after it.
    return {row,   frame,  medal,    place,  avatar, flag, name, *starsFrame.Find<Image>(),
            stars, weight, currency, booster};
}

void SetAspect(const RankingRow& row, Resources& resources, int pos, bool self, bool ownTopMedal) {
    row.object.name = self ? "OwnRow" : "RecordRow";
    // Place 2 on the player's own row with `ownTopMedal` false is no podium: the row gets the own
    // medal and shows its number. The test also keeps `pos - 1` within the three colours below.
    const bool podium = pos >= 1 && pos <= 3 && (!self || ownTopMedal);
    static constexpr Color podiumColors[] = {firstPlaceColor, secondPlaceColor, thirdPlaceColor};
    if (podium) {
        row.medal.SetSprite(resources.GetSprite("icons/medal_" + std::to_string(pos)));
        row.name.SetColor(podiumColors[pos - 1]);
    } else {
        row.medal.SetSprite(resources.GetSprite(self ? "icons/medal_own" : "icons/medal"));
        row.name.SetColor(self ? youPlaceColor : normalColor);
    }
    // The medals of the podium carry their own number.
    row.place.Object().SetActive(!podium);
    // Needed for an own row on the podium, whose name has just taken the place's colour; the medal
    // stays that of the place.
    if (self) row.name.SetColor(youPlaceColor);
    row.frame.SetSprite(resources.GetSprite(self ? "ui/row_own" : "ui/row"));
    row.starsFrame.SetSprite(resources.GetSprite(self ? "ui/stars_frame_own" : "ui/stars_frame"));
}

float ViewedShare(std::size_t index, std::size_t count) {
    if (count == 0) return 0;
    const float f = static_cast<float>(index) / static_cast<float>(count);
    // Of 50 rows, index 45 gives 0.9 and snaps to 1, index 5 gives 0.1 and snaps to 0, and index
    // 20 stays at 0.4.
    if (f >= 0.9f) return 1;
    if (f <= 0.1f) return 0;
    return f;
}

}  // namespace brinvale
