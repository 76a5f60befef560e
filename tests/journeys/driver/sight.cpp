/*
 * Walks the scene tree to answer what a player could see and touch at this moment. Named finds
 * objects by name, and the checks on a single object weigh the alpha and clipping that its
 * ancestors pass down against its own frame. WhyUntouchable adds a hit test through the interface
 * to those checks. ScrollIntoView moves the scene, so a position taken before it has to be asked
 * for again.
 */
#include "driver/sight.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace brinvale::sight {
namespace {

constexpr float faintestAlpha = 0.3f;

// Matches the names from the last to the first while climbing, and lets other levels lie between
// them. For "A/B" and the parents B, X, A: B matches and leaves "A", X is passed over, A leaves
// nothing, and the answer is true. An empty list of names is true at once.
bool HasAncestors(const SceneObject& object, std::string_view names) {
    for (const SceneObject* above = object.Parent(); above && !names.empty();
         above = above->Parent()) {
        const std::size_t slash = names.rfind('/');
        if (names.substr(slash + 1) == above->name)
            names = names.substr(0, slash == names.npos ? 0 : slash);
    }
    return names.empty();
}

void Collect(SceneObject& parent, std::string_view ancestors, std::string_view name,
             std::vector<SceneObject*>& found) {
    for (SceneObject& child : parent.Children()) {
        if (!child.IsActive() || child.IsDoomed()) continue;
        if (child.name == name && HasAncestors(child, ancestors)) found.push_back(&child);
        Collect(child, ancestors, name, found);
    }
}

void CollectTexts(SceneObject& parent, const std::function<bool(Text&)>& wanted,
                  std::vector<Text*>& found) {
    for (SceneObject& child : parent.Children()) {
        if (!child.IsActive() || child.IsDoomed()) continue;
        Text* text = child.Find<Text>();
        if (text && !text->GetText().empty() && wanted(*text) && IsVisible(child))
            found.push_back(text);
        CollectTexts(child, wanted, found);
    }
}

// Climbs to the root first and applies Pass on the way back down, so that each object adds to what
// its ancestors have left, starting from the whole screen as the clip.
Inherited InheritedBy(const SceneObject& object) {
    Inherited inherited = object.Parent()
                              ? InheritedBy(*object.Parent())
                              : Inherited{.clip = {{0, 0}, object.GetEngine().ScreenSize()}};
    inherited.Pass(object);
    return inherited;
}

}  // namespace

std::vector<SceneObject*> Named(Engine& engine, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    std::vector<SceneObject*> found;
    Collect(engine.scenes.Root(), name.substr(0, slash == name.npos ? 0 : slash),
            name.substr(slash + 1), found);
    return found;
}

Vector2 CenterOf(const SceneObject& object) {
    return object.HasFrame() ? object.Frame().WorldRect().Center() : Vector2(object.Position());
}

bool IsVisible(const SceneObject& object) {
    if (!object.HasFrame()) return true;
    const Inherited inherited = InheritedBy(object);
    const auto* text = object.Find<Text>();
    const Rect rect = object.Frame().WorldRect();
    // A text's own alpha multiplies the inherited one: 0.5 of 0.5 gives 0.25, which is below the
    // limit. The comparisons with the clip are strict, so a rectangle that merely touches its edge
    // is not visible.
    return inherited.alpha * (text ? text->Alpha() : 1) >= faintestAlpha &&
           object.WorldScale().x != 0 && glm::all(glm::lessThan(rect.min, inherited.clip.max)) &&
           glm::all(glm::greaterThan(rect.max, inherited.clip.min));
}

std::vector<Text*> VisibleTexts(Engine& engine, const std::function<bool(Text&)>& wanted) {
    std::vector<Text*> found;
    CollectTexts(engine.scenes.Root(), wanted, found);
    return found;
}

std::vector<Text*> ShrunkTexts(Engine& engine, float share) {
    return VisibleTexts(
        engine, [share](Text& text) { return text.ShownFontSize() < share * text.FontSize(); });
}

std::string WhyUntouchable(const SceneObject& object) {
    const Vector2 center = CenterOf(object);
    if (!InheritedBy(object).clip.Contains(center)) return "it is off screen";
    if (!IsVisible(object)) return "it is invisible";

    const SceneObject* hit = object.GetEngine().ui.ObjectAt(center);
    if (!hit) return "it takes no touches";
    const Button* pressed = hit->FindInParents<Button>();
    const Button* meant = object.FindInParents<Button>();
    // A label inside a button counts as touched when that same button takes the touch. Without a
    // button, the hit must lie within the object.
    if (meant ? pressed != meant : !hit->IsWithin(object)) return "it is covered by " + hit->Path();
    const bool enabled =
        pressed ? pressed->AcceptsClicks() : CanvasGroup::AllowsInteraction(object);
    return enabled ? "" : "it is disabled";
}

void ScrollIntoView(const SceneObject& object) {
    ScrollView* view = object.FindInParents<ScrollView>();
    if (!view || !view->IsEnabled()) return;
    const Rect window = view->Object().Frame().WorldRect();
    if (window.Contains(CenterOf(object))) return;

    const Vector2 travel = view->Content().Frame().WorldRect().Size() - window.Size();
    // The shift is a share of the travel: with 3000 pixels of content in a window of 1000, an
    // object 500 from the centre gives 0.25. The lower bound of 1 keeps content no larger than its
    // window from dividing by zero.
    const Vector2 shift = (CenterOf(object) - window.Center()) / glm::max(travel, 1.0f);
    view->StopMovement();
    view->SetNormalizedPosition(glm::clamp(view->NormalizedPosition() + shift, 0.0f, 1.0f));
}

std::string TextOf(const SceneObject& object,
                   const std::function<std::string(const std::string&)>& read) {
    if (const auto* text = object.Find<Text>())
        return read ? read(text->GetText()) : text->GetText();
    std::string joined;
    for (const SceneObject& child : object.Children()) {
        if (!child.IsActive() || InheritedBy(child).alpha < faintestAlpha) continue;
        const std::string text = TextOf(child, read);
        if (!text.empty()) joined += (joined.empty() ? "" : " ") + text;
    }
    return joined;
}

}  // namespace brinvale::sight
