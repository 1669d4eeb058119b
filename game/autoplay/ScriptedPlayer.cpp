#include "game/autoplay/ScriptedPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/ScreenReader.h"

namespace Tarvolin::Autoplay {
namespace {
/// Screen points a part may shift (a layout settling, a card growing) and still count as the same choice.
constexpr float SteadyDistance = 2;
}  // namespace

ScriptedPlayer::ScriptedPlayer(std::unique_ptr<IPolicy> policy, const AutoplayParameters& parameters,
                               uint64_t runSeed)
    : policy(std::move(policy)), parameters(parameters), random(runSeed) {}

bool ScriptedPlayer::SameAsBefore(const std::vector<Choice>& choices) const {
    if (choices.size() != seen.size()) return false;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].name != seen[i].name ||
            Engine::Vector2::Distance(choices[i].at, seen[i].at) > SteadyDistance)
            return false;
    return true;
}

void ScriptedPlayer::Step(double gameTime) {
    if (gesture.IsBusy()) {
        gesture.Step();
        return;
    }
    Screen screen = ScreenReader::Read(memory.Visit());
    // The building choice opens every match: what the player held belongs to the last one.
    if (screen.window == EWindow::BuildingChoice) memory.Forget();
    FilterTalentSteps(screen.choices);
    if (screen.choices.empty()) {
        seen.clear();
        return;
    }
    if (!SameAsBefore(screen.choices)) {
        // A person looks at a window before touching it; the pause also lets show animations settle.
        seen = screen.choices;
        actAt = gameTime + (screen.window == EWindow::Lobby
                                ? parameters.LobbySeconds()
                                : random.Range(parameters.MinThinkSeconds(), parameters.MaxThinkSeconds()));
        return;
    }
    if (gameTime < actAt) return;
    Act(screen.choices[policy->Choose(screen.choices, memory, random)]);
    seen.clear();
}

void ScriptedPlayer::FilterTalentSteps(std::vector<Choice>& choices) const {
    auto isTowardPurchase = [](const Choice& c) {
        return c.errand == EErrand::ShopTalent || c.errand == EErrand::BuyTalent;
    };
    bool offered = std::ranges::any_of(choices, isTowardPurchase);
    if (offered && !memory.Visit().talentsSeen) std::erase_if(choices, [&](const Choice& c) { return !isTowardPurchase(c); });
    else std::erase_if(choices, isTowardPurchase);
}

void ScriptedPlayer::Act(const Choice& choice) {
    Engine::Log::Debug("Autoplay", "takes " + choice.name);
    if (choice.card) memory.Took(*choice.card);
    memory.Did(choice.errand);
    if (choice.gesture == EGesture::Drag && choice.landing) {
        // Somewhere in the area: where the last units went, the next ones may not fit.
        const Engine::Rect& landing = *choice.landing;
        Engine::Vector2 target{float(landing.x + random.Range(0, landing.width)),
                               float(landing.y + random.Range(0, landing.height))};
        if (auto path = ScreenReader::PlacementDrag(choice.at, target))
            gesture.Drag(choice.at, path->via, path->to, parameters.DragFrames());
    } else if (choice.gesture == EGesture::Swipe && choice.swipeTo) {
        gesture.Drag(choice.at, choice.at, *choice.swipeTo, parameters.DragFrames());
    } else {
        gesture.Tap(choice.at);
    }
    gesture.Step();
    lastChoice = choice;
}

}  // namespace Tarvolin::Autoplay
