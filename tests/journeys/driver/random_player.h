#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/maths/maths.h"

namespace brinvale {

class Journey;
class SceneObject;

/// A player who does whatever comes to mind, on a network that misbehaves: taps what is on the
/// screen and sometimes beside it, drags, holds, scrolls, answers dialogs, puts the game in the
/// background and brings it back. The same seed plays the same game.
class RandomPlayer {
public:
    RandomPlayer(Journey& journey, std::uint64_t seed);

    /// Plays for that much of the game's own time; time in the background does not count.
    void PlayFor(double seconds);
    /// Mends the network, then closes what is open by touch until Start can be tapped. Failing
    /// that within a bounded number of tries, the journey has reached a dead end.
    void GoBackToStart();
    /// With no bait on the hook, takes up another from the box, or else buys the location's own.
    void StockUpOnBait();
    /// The last few things it did, oldest first.
    std::string Recent() const;
    /// After each step, notes the place as visited if it is seen then.
    void Watch(std::string place, std::function<bool()> seen);
    /// The places watched that it has seen, by name.
    const std::set<std::string>& Visited() const { return visited; }

    /// The controls that a touch on their centre would work.
    static std::vector<SceneObject*> Touchable(Journey& journey);

private:
    void Act();
    void TapControl();
    void TapAnywhere();
    /// A building, or a spot of the town's ground, as the world lies under the interface.
    void TapTheTown();
    void TypeIntoAField();
    void Drag();
    void Hold();
    void ScrollWheel();
    void Idle();
    void GoToBackground();
    void Fight();
    void AnswerDialog();
    void DisturbNetwork();
    void CalmNetwork();
    /// Runs frames, and lets a disturbance of the network end when its time has come.
    void Wait(double seconds);
    bool TryToLeave();
    void Look();
    /// Game time, which goes on in the background but is not played there.
    double Played() const;

    Vector2 AnyPoint();
    double Between(double low, double high);
    bool Chance(double probability);
    void Note(std::string what);

    Journey& journey;
    std::mt19937_64 random;
    std::deque<std::string> recent;
    std::map<std::string, std::function<bool()>> unseen;
    std::set<std::string> visited;
    double calmDelay;
    /// On the wall clock, in seconds, as is when a disturbed network comes back.
    double startedAt;
    double background = 0;
    double networkBackAt = -1;
};

}  // namespace brinvale
