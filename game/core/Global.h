#pragma once

namespace Tarvolin {

class AudioManager;
class GeneralParameters;
class RoutinesHolder;
class VFXManager;
namespace Progress {
class PlayerProgress;
}
namespace Gameplay::Units {
class UnitsBank;
}
namespace Gameplay::Buildings {
class BuildingsBank;
}
namespace Meta::Cards {
class CardsBank;
}
namespace Flow {
class GameController;
}
namespace Talents {
class TalentsManager;
}
namespace UI {
class UIController;
}
namespace IAP {
class IAPManager;
}
namespace Leagues {
class LeaguesManager;
class LeaguesParameters;
}  // namespace Leagues

/// The game's shared services and authored assets in one place. Every accessor reads its registration at the
/// moment of the call and caches nothing, so it always sees the current scene's services.
class Global {
public:
    /// The first scene's game flow and window services; null before they are created. Defined with the screen
    /// framework (game/ui), which the foundation does not include.
    [[nodiscard]] static Flow::GameController* GameController();
    [[nodiscard]] static UI::UIController* UIController();
    /// The gameplay scene's effect player; null when no scene holds one. Defined with the effects (game/fx).
    [[nodiscard]] static ::Tarvolin::VFXManager* VFXManager();
    /// The first scene's sound player; null when none exists. Defined with the effects (game/fx).
    [[nodiscard]] static ::Tarvolin::AudioManager* AudioManager();
    /// The persistent routine host of the first scene; null before it is created.
    [[nodiscard]] static ::Tarvolin::RoutinesHolder* RoutinesHolder();
    /// The saved document; null before LoadPlayerProgress has run. Defined with the saved document (game/progress),
    /// like LoadPlayerProgress.
    [[nodiscard]] static Progress::PlayerProgress* PlayerProgress();
    /// Reads the saved document, or starts a new one (PlayerProgress::Load); start-up calls it.
    static void LoadPlayerProgress();
    /// Gives the loaded document's deck its default content when it has none of the right size
    /// (CardsManager::CheckForDefaultDeck); start-up calls it. Nothing without a loaded document.
    static void CheckForDefaultDeck();
    /// Brings the loaded document's chest timers up to date (ChestsManager::CheckChests) and has them refreshed
    /// whenever the window regains focus; start-up calls it. Nothing without a loaded document.
    static void CheckChests();
    /// The general parameter asset. When its file is missing or unreadable (an authoring error, logged by the
    /// asset loader) this is a record with the default values, and the next call tries the file again.
    [[nodiscard]] static const ::Tarvolin::GeneralParameters& GeneralParameters();
    /// The banks; like GeneralParameters, an empty bank stands in for one whose file is missing or unreadable.
    [[nodiscard]] static const Gameplay::Units::UnitsBank& UnitsBank();
    [[nodiscard]] static const Gameplay::Buildings::BuildingsBank& BuildingsBank();
    [[nodiscard]] static const Meta::Cards::CardsBank& CardsBank();
    /// The league rules, made on first use. Defined with the leagues (game/leagues), like InitializeLeagues.
    [[nodiscard]] static Leagues::LeaguesManager& LeaguesManager();
    /// Puts a new player into the first league and notes the player's place (LeaguesManager::Initialize); start-up
    /// calls it once the saved document is loaded. Nothing without a loaded document.
    static void InitializeLeagues();
    /// The store service of the first scene (IAPManager); null when no scene holds one. Defined with the store
    /// (game/progress).
    [[nodiscard]] static ::Tarvolin::IAP::IAPManager* IAP();
    /// The first scene's talent rules; null before it is created. Defined with the talents (game/talents).
    [[nodiscard]] static Talents::TalentsManager* TalentsManager();
    /// The league parameter asset; like GeneralParameters, a record with the default values stands in for a
    /// missing or unreadable file.
    [[nodiscard]] static const Leagues::LeaguesParameters& LeaguesParameters();
};

}  // namespace Tarvolin
