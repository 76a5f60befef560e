/*
 * Shows the player's place in the competition and decides what a press opens. The value of
 * competition_position steers it: -1 means ended, a positive number is a place, and anything else
 * invites the player to join. The arrows, the badge and the shake share one animation handle, so
 * StopAnimations runs before a new state is shown.
 */
#include "meta/competition/competition_button.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundations/popups/ui_animations.h"
#include "model/meta/meta_data.h"
#include "server/operations/meta.h"

namespace brinvale {

bool CountsAsReward(const CompetitionReward& reward) {
    return reward.currency.amount > 0 || reward.boosters.durability > 0;
}

void CompetitionMainButton::OnCreate() {
    // The button stays locked until an update finds a position other than -1 or a result arrives.
    config.button.SetInteractable(false);
}

void CompetitionMainButton::OnStart() {
    // Marks the first update only, which must not request the result itself; each update clears
    // the flag at its end.
    updatingPositionFromStart = true;
    UpdatePlayerPosition();
}

void CompetitionMainButton::StopAnimations() {
    animation.Stop();
    config.notification.SetActive(false);
    config.greenArrow.Object().SetActive(false);
    config.redArrow.Object().SetActive(false);
}

void CompetitionMainButton::UpdatePlayerPosition() {
    StopAnimations();
    const SOCurrentCompetition& competition = config.data.meta.currentCompetition;
    const int position = competition.competition_position;
    if (position == -1) {
        config.button.SetInteractable(false);
        // At the start the result pop-up asks for it.
        if (!updatingPositionFromStart) config.server.CompetitionResult();
    } else if (position > 0) {
        config.button.SetInteractable(true);
        config.title.SetText("#" + std::to_string(position));
        // If both flags are set, the green arrow wins; if neither is, no arrow shows.
        UIAnimations* arrow = competition.increased   ? &config.greenArrow
                              : competition.decreased ? &config.redArrow
                                                      : nullptr;
        if (arrow) {
            arrow->Object().SetActive(true);
            animation = StartRoutine(Bounce(*arrow));
        }
    } else {
        config.button.SetInteractable(true);
        ShowJoin("#?");
    }
    updatingPositionFromStart = false;
}

void CompetitionMainButton::ShowJoin(const std::string& title) {
    config.title.SetText(title);
    config.notification.SetActive(true);
    animation = StartRoutine(Shake());
}

Routine CompetitionMainButton::Shake() {
    while (true) {
        config.shaker.SetTrigger("shake");
        const int seconds = pauses.Range(15, 30);
        co_await Seconds(static_cast<float>(seconds));
    }
}

Routine CompetitionMainButton::Bounce(UIAnimations& arrow) {
    while (true) {
        arrow.Bounce();
        const int seconds = pauses.Range(5, 15);
        co_await Seconds(static_cast<float>(seconds));
    }
}

void CompetitionMainButton::SetFinalPositionAfterCompetitionResultResponse() {
    config.button.SetInteractable(true);
    SOCurrentCompetition& competition = config.data.meta.currentCompetition;
    // Place 12 with a prize shows "#12" with the badge and the shake, which draws the player to
    // claim it. Without a prize, position 0 is passed on, the case that the update shows as "#?".
    if (competition.your_result > 0 && CountsAsReward(competition.your_reward)) {
        StopAnimations();
        ShowJoin("#" + std::to_string(competition.your_result));
        return;
    }
    competition.UpdatePosition(0);
    UpdatePlayerPosition();
}

void CompetitionMainButton::ButtonPressed() {
    StopAnimations();
    SOCurrentCompetition& competition = config.data.meta.currentCompetition;
    if (competition.competition_position == -1) {
        // A prize sends the press to the result and ends there. Without one, the ended competition
        // is put aside and the press goes on to the competition screen.
        if (CountsAsReward(competition.your_reward)) return config.openCompetitionResult();
        competition.UpdatePosition(0);
        UpdatePlayerPosition();
    }
    config.openCompetitionScreen();
}

void CompetitionMainButton::AppRegainFocus() {
    config.button.SetInteractable(false);
    config.fetchUserData();
}

}  // namespace brinvale
