#pragma once

#include "engine/core/rect_transform.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/paragraph.h"

namespace brinvale {

/// Lettering in a rectangle. It wraps and then shrinks until it fits, so it is never cut.
/// Tags: <b>, <s>, <br>, <color=#rrggbb>, <size=88%>, <font=...>, and <sprite="gold"> for the
/// picture icons/gold.
class Text : public Graphic, public Measurable {
public:
    struct Config {
        std::string text;
        /// The em, in units. A line is 1.2 times as high.
        float size = 44;
        Color color;
        /// One of `anchors`.
        Vector2 alignment = anchors::center;
        bool wrap = true;
        /// Without it a long text runs over its rectangle.
        bool shrink = true;
        bool bold = false;
        /// Shows tags as written: for whatever players have typed.
        bool literal = false;
        Color outline = colors::clear;
        /// In ems, up to about 0.13.
        float outlineWidth = 0.085f;
        Color shadow = colors::clear;
        /// In ems.
        Vector2 shadowOffset{0, -0.07f};
    };
    Text() : Text(Config{}) {}
    explicit Text(Config config);

    const std::string& GetText() const { return config.text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);
    float FontSize() const { return config.size; }
    void SetFontSize(float value);
    void SetLiteral(bool value);
    void SetAlignment(Vector2 value) { config.alignment = value; }
    Color Outline() const { return config.outline; }
    void SetOutline(Color value) { config.outline = value; }
    void SetShadow(Color value) { config.shadow = value; }

    /// The width on unbroken lines, and the height at the width that it has.
    Extent Measure(int axis) override;
    /// After shrinking.
    float ShownFontSize();
    int LineCount();

    /// The line-high gap before a letter, in the object's own space.
    Rect CaretAt(std::size_t letter);
    std::size_t CaretNearest(Vector2 localPoint);

    void Paint(Painter& painter) override;

private:
    enum class Layer { Shadow, Outline, Face };

    void OnEnable() override;
    void OnResized() override { shownSize = 0; }

    void Invalidate();
    void Parse();
    void Fit();
    Rect Bounds() const;
    Vector2 StartOf(const Paragraph::Line& line) const;
    void PaintLayer(Painter& painter, Layer layer);
    void PaintLetter(Painter& painter, Layer layer, std::size_t index, Vector2 pen);

    Config config;
    Paragraph paragraph;
    std::vector<SpritePtr> icons;
    bool parsed = false;
    /// 0 while the lines are not broken for the rectangle.
    float shownSize = 0;
};

}  // namespace brinvale
