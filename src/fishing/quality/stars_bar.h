#pragma once

#include "engine/core/component.h"

#include <vector>

namespace brinvale {

class Animator;
class Image;
class ShineEffect;

/// One star of a bar: the new record's share of it, drawn over the previous record's.
struct StarBarItem {
    float NewFillAmount() const;
    void SetPreviousStar(float amount) const;
    void SetNewStar(float amount) const;
    void Bounce() const;
    void Shine() const;

    Image& previousStar;
    Image& newStar;
    ShineEffect& shine;
    Animator& bounceAnimation;
};

/// Shows two records of a fish as partly filled stars. Records are in star points, and one beyond
/// the last star shows a full bar.
class StarsBar : public Component {
public:
    static constexpr int pointsPerStar = 10;

    explicit StarsBar(std::vector<StarBarItem> items) : items(std::move(items)) {}

    void SetPreviousRecord(int record);
    void SetNewRecord(int record, bool shine);

    /// Fills the new layer from empty, each whole star a note higher than the last.
    void StartNewRecordAnimation(float time, int newRecord);
    /// Leaves the layer where it is.
    void StopNewRecordAnimationRoutine() { newRecordAnimation.Stop(); }
    /// Fills on from a record and ends with a shine. It cannot be stopped.
    void StartNewRecordAnimationFrom(float time, int startRecord, int newRecord);
    /// Bounces the record's stars one after another.
    void StartBounceAnimation(float time, int record);

    const std::vector<StarBarItem>& Items() const { return items; }

private:
    enum class Ending { Quiet, Flourish };

    void DrawLayer(int record, void (StarBarItem::*setFill)(float) const);
    Routine Fill(float time, int startRecord, int newRecord, Ending ending);
    Routine Shine(int stars);
    Routine Bounce(int stars, float interval);

    std::vector<StarBarItem> items;
    RoutineHandle newRecordAnimation;
};

}  // namespace brinvale
