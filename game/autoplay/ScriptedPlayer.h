#pragma once
#include <memory>
#include <vector>

#include "game/autoplay/Choice.h"
#include "game/autoplay/GesturePlayer.h"
#include "game/autoplay/IPolicy.h"
#include "game/autoplay/PlayerMemory.h"
#include "game/autoplay/PlayerRandom.h"

namespace Tarvolin::Autoplay {

class AutoplayParameters;

/// Plays the player's side through the real windows: once a frame it looks at the screen (ScreenReader), waits a
/// moment on a steady screen as a person would, lets its policy pick one of the choices and plays the gesture
/// through the scripted input. It never calls a game operation and never reads the match's state.
class ScriptedPlayer {
public:
    /// `parameters` must outlive the player; draws come from a stream of `runSeed` of the player's own.
    ScriptedPlayer(std::unique_ptr<IPolicy> policy, const AutoplayParameters& parameters, uint64_t runSeed);

    /// Call once a frame before the frame runs, with the game time now.
    void Step(double gameTime);

    /// The choice made last, for messages and tests; empty before the first.
    [[nodiscard]] const std::optional<Choice>& LastChoice() const { return lastChoice; }

private:
    void Act(const Choice& choice);
    /// Keeps a lobby visit's talent purchase to one: before it, only the steps toward it; after it (or after
    /// leaving the talent tab without one), none of them.
    void FilterTalentSteps(std::vector<Choice>& choices) const;
    /// Whether the screen offers what it offered when the player began to look at it.
    [[nodiscard]] bool SameAsBefore(const std::vector<Choice>& choices) const;

    std::unique_ptr<IPolicy> policy;
    const AutoplayParameters& parameters;
    PlayerRandom random;
    PlayerMemory memory;
    GesturePlayer gesture;
    std::vector<Choice> seen;
    double actAt = 0;
    std::optional<Choice> lastChoice;
};

}  // namespace Tarvolin::Autoplay
