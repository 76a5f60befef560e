/*
 * Draws records as fills across a row of stars and runs the routines that fill, bounce and shine
 * them. A record is divided into stars, and DrawLayer spreads that number over either the previous
 * or the new layer. Fill animates the new layer star by star with notes, then draws the final
 * record in full, so the end state does not depend on the frame rate.
 */
#include "fishing/quality/stars_bar.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/shine_effect.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {
namespace {

float InStars(int record) {
    return static_cast<float>(record) / StarsBar::pointsPerStar;
}

// Counts a partly filled star as a whole one: 20 points touch 2 stars, 21 touch 3.
int StarsTouchedBy(int record) {
    return static_cast<int>(std::ceil(InStars(record)));
}

// The scale has ten notes; the sound after them serves every further star.
void PlayNoteOf(int star) {
    // Adds the star's index to the first key, so the keys from the first note to the last sound
    // must stay consecutive and in rising order.
    const int first = static_cast<int>(SfxKeys::sfx_012_01_star_bar_fill);
    const int last = static_cast<int>(SfxKeys::sfx_013_collect_stars);
    PlaySfx(static_cast<SfxKeys>(std::min(first + star, last)));
}

}  // namespace

float StarBarItem::NewFillAmount() const {
    return newStar.FillAmount();
}

void StarBarItem::SetPreviousStar(float amount) const {
    previousStar.SetFillAmount(amount);
}

void StarBarItem::SetNewStar(float amount) const {
    newStar.SetFillAmount(amount);
}

void StarBarItem::Bounce() const {
    // Must be the trigger name given to the animator when the star was built.
    bounceAnimation.SetTrigger("bounce");
}

void StarBarItem::Shine() const {
    shine.SetRotation(135);
    shine.Play();
}

void StarsBar::SetPreviousRecord(int record) {
    DrawLayer(record, &StarBarItem::SetPreviousStar);
}

void StarsBar::SetNewRecord(int record, bool shine) {
    DrawLayer(record, &StarBarItem::SetNewStar);
    if (shine) StartRoutine(Shine(StarsTouchedBy(record)));
}

void StarsBar::StartNewRecordAnimation(float time, int newRecord) {
    // Two fills running at once would both write the new layer, so the earlier one is stopped
    // first.
    StopNewRecordAnimationRoutine();
    newRecordAnimation = StartRoutine(Fill(time, 0, newRecord, Ending::Quiet));
}

void StarsBar::StartNewRecordAnimationFrom(float time, int startRecord, int newRecord) {
    StartRoutine(Fill(time, startRecord, newRecord, Ending::Flourish));
}

void StarsBar::StartBounceAnimation(float time, int record) {
    const int stars = StarsTouchedBy(record);
    // A record of 25 touches 3 stars and gives 0.25 + 3 = 3.25 steps, so a time of 1.3 s means 0.4
    // s between bounces. At least two stars bounce, and the lower limit of 1 prevents a division
    // by zero for an empty record.
    const float steps = Clamp01(static_cast<float>(record) / 100) + static_cast<float>(stars);
    StartRoutine(Bounce(std::max(stars, 2), time / std::max(steps, 1.0f)));
}

void StarsBar::DrawLayer(int record, void (StarBarItem::*setFill)(float) const) {
    float starsLeft = InStars(record);
    // A record of 25 hands out 2.5, 1.5, 0.5, -0.5 and so on. Nothing is clamped here, so Image
    // receives amounts above 1 for full stars and below 0 for empty ones.
    for (const StarBarItem& item : items) (item.*setFill)(starsLeft--);
}

// One star at most fills in a frame, so that two notes never sound together.
Routine StarsBar::Fill(float time, int startRecord, int newRecord, Ending ending) {
    SetNewRecord(startRecord, false);
    // The first star that is not yet full: 25 points start at index 2. The lower limit keeps a
    // negative record from giving a negative index.
    int star = std::max(startRecord, 0) / pointsPerStar;
    // With a time of 0 the body never runs, so there is no division by zero and the final record
    // appears at once.
    for (float elapsed = 0; elapsed < time; elapsed += DeltaTime()) {
        if (star < std::ssize(items)) {
            const StarBarItem& item = items[star];
            const float reached = Lerp(InStars(startRecord), InStars(newRecord), elapsed / time);
            // Only the current star is written. With 1.25 stars reached and star 1 current, it
            // gets 0.25. After a long frame, the following ones catch up by one star each.
            item.SetNewStar(reached - static_cast<float>(star));
            if (item.NewFillAmount() >= 1) {
                item.Bounce();
                PlayNoteOf(star++);
            }
        }
        co_await NextFrame();
    }
    // The loop ends just short of a last whole star.
    if (ending == Ending::Flourish || newRecord % pointsPerStar == 0) PlayNoteOf(star);
    SetNewRecord(newRecord, ending == Ending::Flourish);
}

Routine StarsBar::Shine(int stars) {
    for (const StarBarItem& item : items) {
        item.Shine();
        // Must come before the wait, which divides by `stars`.
        if (stars <= 0) co_return;
        co_await Seconds(1 / static_cast<float>(stars));
    }
}

Routine StarsBar::Bounce(int stars, float interval) {
    // A record beyond the bar touches more stars than there are, such as 12 for 120 points, hence
    // the second limit.
    for (int star = 0; star < stars && star < std::ssize(items); ++star) {
        items[star].Bounce();
        co_await Seconds(interval);
    }
}

}  // namespace brinvale
