#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"

namespace brinvale {

class CanvasGroup;

/// Keeps the buttons around the water out of the way during an attempt and behind a screen. It
/// follows that state rather than playing slides, so no order of events can leave them away.
class MainInterface : public Component {
public:
    explicit MainInterface(CanvasGroup& group) : group(group) {}

    /// A child as large as the interface, which is moved by `away` while hidden.
    SceneObject& AddPanel(std::string name, Vector2 away);

    void SetFishing(bool value);
    void SetCovered(bool value);

private:
    struct Panel {
        SceneObject& object;
        Vector2 away;
    };

    bool MustHide() const { return fishing || covered; }
    void OnUpdate() override;

    CanvasGroup& group;
    std::vector<Panel> panels;
    bool fishing = false;
    bool covered = false;
    /// From 0, in place, to 1.
    float gone = 0;
};

}  // namespace brinvale
