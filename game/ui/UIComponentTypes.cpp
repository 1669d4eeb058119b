/*
 * Ties the names used in scene and window data to C++ classes and their methods. Register is the
 * entry point: it adds the shared, league and battle types itself, calls RegisterLobbyTypes for
 * the lobby and reward ones, and hands the cards to CardsComponentTypes. Component types go to
 * ComponentTypes under a plain name, while methods go to UiActions under a type name plus an
 * action name. A new component or action needs its own line here, and the class's header must be
 * included because the templates and method pointers need the full type.
 */
#include "game/ui/UIComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/ui/UiActions.h"
#include "game/ui/battle/BuildingSelectionScreen.h"
#include "game/ui/battle/BuildingVariantUI.h"
#include "game/ui/battle/Card.h"
#include "game/ui/battle/CardsScreen.h"
#include "game/ui/battle/GameplayScreen.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "game/ui/battle/LevelMark.h"
#include "game/ui/battle/LevelNumber.h"
#include "game/ui/battle/LivesCounter.h"
#include "game/ui/battle/MilestoneMark.h"
#include "game/ui/battle/PowerBalanceBar.h"
#include "game/ui/battle/RoundEndScreen.h"
#include "game/ui/battle/SelectionTimer.h"
#include "game/ui/battle/SurrenderScreen.h"
#include "game/ui/battle/TimeScaleToggle.h"
#include "game/ui/battle/TrailerModePointer.h"
#include "game/ui/battle/UnitPlacementScreen.h"
#include "game/ui/cards/CardsComponentTypes.h"
#include "game/ui/common/ButtonStateSwitcher.h"
#include "game/ui/common/ButtonUI.h"
#include "game/ui/common/CurrencyAnimator.h"
#include "game/ui/common/CurrencyIcon.h"
#include "game/ui/common/CurrencyIndicator.h"
#include "game/ui/common/PurchaseButton.h"
#include "game/ui/common/RewardScreen.h"
#include "game/ui/common/RewardUIContainer.h"
#include "game/flow/GameController.h"
#include "game/ui/HintScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/leagues/ChangeLeaguePopup.h"
#include "game/ui/leagues/FindMatchScreen.h"
#include "game/ui/leagues/LeaderboardPopup.h"
#include "game/ui/leagues/AvatarContentUI.h"
#include "game/ui/leagues/EnterNamePopup.h"
#include "game/ui/leagues/MemberContentUI.h"
#include "game/ui/leagues/PlayerInfoIndicatorUI.h"
#include "game/ui/leagues/PlayerInfoPopup.h"
#include "game/ui/leagues/PlayerStatsIndicatorUI.h"
#include "game/ui/lobby/LeaderboardTabPanel.h"
#include "game/ui/lobby/ArenaCompletedPopup.h"
#include "game/ui/lobby/ArenaUIContainer.h"
#include "game/ui/lobby/FeatureUnlockScreen.h"
#include "game/ui/lobby/LobbyCloud.h"
#include "game/ui/lobby/LobbyController.h"
#include "game/ui/lobby/LobbyTabPanel.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/PlayButton.h"
#include "game/ui/lobby/SettingsPopup.h"
#include "game/ui/lobby/SettingsScreen.h"
#include "game/ui/common/PlayCustomSoundAndHapticOnButtonClick.h"
#include "game/ui/lobby/HapticToggle.h"
#include "game/ui/lobby/SettingsSwitch.h"
#include "game/ui/lobby/SoundToggle.h"
#include "game/ui/lobby/TabButton.h"
#include "game/ui/lobby/TabsPanel.h"
#include "game/ui/lobby/UnitUnlockScreen.h"
#include "game/ui/common/ScrollDisableButton.h"
#include "game/ui/UIController.h"
#include "game/ui/common/UITrail.h"
#include "game/ui/common/CameraAspect.h"
#include "game/ui/common/ParentChanger.h"
#include "game/ui/common/QualityChanger.h"
#include "game/ui/common/SafeAreaFitter.h"

namespace Tarvolin::UI {

// Runs from within Register, so start-up code has no separate call to make. Components come first,
// then the actions of some of them.
void UIComponentTypes::RegisterLobbyTypes() {
    using Engine::ComponentTypes;
    using Meta::UI::Tabs::TabButton;
    // The string is the name data uses, and the compiler does not compare it with the class.
    // Renaming the class leaves existing data readable as long as the string stays; changing the
    // string means changing the data that uses it.
    ComponentTypes::Register<CurrencyIndicator>("CurrencyIndicator");
    ComponentTypes::Register<CurrencyAnimator>("CurrencyAnimator");
    ComponentTypes::Register<PurchaseButton>("PurchaseButton");
    ComponentTypes::Register<RewardScreen>("RewardScreen");
    ComponentTypes::Register<ArenaUIContainer>("ArenaUIContainer");
    ComponentTypes::Register<ArenaCompletedPopup>("ArenaCompletedPopup");
    // The string leaves out the namespace: Meta::LobbyController is simply "LobbyController". Two
    // classes with the same short name in different namespaces would therefore need different
    // strings.
    ComponentTypes::Register<Meta::LobbyController>("LobbyController");
    ComponentTypes::Register<Meta::UI::Tabs::TabsPanel>("TabsPanel");
    ComponentTypes::Register<TabButton>("TabButton");
    ComponentTypes::Register<Meta::UI::Tabs::LobbyTabPanel>("LobbyTabPanel");
    // These two windows sit in the Tabs namespace, although their names carry no sign of it.
    ComponentTypes::Register<Meta::UI::Tabs::FeatureUnlockScreen>("FeatureUnlockScreen");
    ComponentTypes::Register<Meta::UI::Tabs::UnitUnlockScreen>("UnitUnlockScreen");
    ComponentTypes::Register<SettingsPopup>("SettingsPopup");
    ComponentTypes::Register<SettingsScreen>("SettingsScreen");
    ComponentTypes::Register<SettingsSwitch>("SettingsSwitch");
    ComponentTypes::Register<SoundToggle>("SoundToggle");
    ComponentTypes::Register<HapticToggle>("HapticToggle");
    // An action joins a type name and an action name to a member function. Renaming Claim in the
    // class breaks the build here, but a mistyped string still compiles, so check both strings
    // against the data that uses them.
    Engine::UiActions::Register<ArenaCompletedPopup>("ArenaCompletedPopup", "Claim", &ArenaCompletedPopup::Claim);
    // One type may offer several actions; each needs its own line, with the type name repeated
    // exactly as it was registered above.
    Engine::UiActions::Register<TabButton>("TabButton", "ForceSelect", &TabButton::ForceSelect);
    Engine::UiActions::Register<TabButton>("TabButton", "CheckIfLocked", &TabButton::CheckIfLocked);
    // "Click" appears three times without a clash because the type name is part of each entry:
    // "SettingsSwitch", "SoundToggle" and "HapticToggle" each lead to their own class's method.
    Engine::UiActions::Register<SettingsSwitch>("SettingsSwitch", "Click", &SettingsSwitch::Click);
    Engine::UiActions::Register<SoundToggle>("SoundToggle", "Click", &SoundToggle::Click);
    Engine::UiActions::Register<HapticToggle>("HapticToggle", "Click", &HapticToggle::Click);
}

// Adds component types before the actions that refer to them, in the battle part here as in
// RegisterLobbyTypes.
void UIComponentTypes::Register() {
    using Engine::ComponentTypes;
    // Matches the string UIController::TypeName returns; keep the two the same when either
    // changes.
    ComponentTypes::Register<UIController>("UIController");
    // Comes from the flow namespace rather than the interface, but is registered here with the
    // other screen framework types.
    ComponentTypes::Register<Flow::GameController>("GameController");
    // For a window, the name also has to agree with its ClassName: LoadingScreen and HintScreen
    // return ClassName from TypeName, and UIController builds the template path from it, so
    // "HintScreen" is loaded from "Screens/HintScreen".
    ComponentTypes::Register<LoadingScreen>("LoadingScreen");
    ComponentTypes::Register<LobbyScreen>("LobbyScreen");
    ComponentTypes::Register<HintScreen>("HintScreen");
    ComponentTypes::Register<ButtonUI>("ButtonUI");
    // The three click-feedback components are separate types with separate names, so data picks
    // the behaviour by naming one of them.
    ComponentTypes::Register<PlayHapticOnButtonClick>("PlayHapticOnButtonClick");
    ComponentTypes::Register<PlaySoundAndHapticOnButtonClick>("PlaySoundAndHapticOnButtonClick");
    ComponentTypes::Register<PlayCustomSoundAndHapticOnButtonClick>("PlayCustomSoundAndHapticOnButtonClick");
    ComponentTypes::Register<ButtonStateSwitcher>("ButtonStateSwitcher");
    ComponentTypes::Register<ScrollDisableButton>("ScrollDisableButton");
    ComponentTypes::Register<UITrail>("UITrail");
    ComponentTypes::Register<CurrencyIcon>("CurrencyIcon");
    // The Utilities types are registered by their short names, like the rest.
    ComponentTypes::Register<Utilities::CameraAspect>("CameraAspect");
    ComponentTypes::Register<Utilities::SafeAreaFitter>("SafeAreaFitter");
    ComponentTypes::Register<Utilities::ParentChanger>("ParentChanger");
    ComponentTypes::Register<Utilities::QualityChanger>("QualityChanger");
    ComponentTypes::Register<LobbyCloud>("LobbyCloud");
    ComponentTypes::Register<Lobby::PlayButton>("PlayButton");
    // League types come from two namespaces, Leagues::UI and plain Leagues (AvatarContentUI); the
    // strings do not show the difference.
    ComponentTypes::Register<Leagues::UI::MemberContentUI>("MemberContentUI");
    ComponentTypes::Register<Leagues::UI::FindMatchScreen>("FindMatchScreen");
    ComponentTypes::Register<Leagues::UI::LeaderboardPopup>("LeaderboardPopup");
    ComponentTypes::Register<Leagues::UI::ChangeLeaguePopup>("ChangeLeaguePopup");
    ComponentTypes::Register<Leagues::AvatarContentUI>("AvatarContentUI");
    ComponentTypes::Register<Leagues::UI::EnterNamePopup>("EnterNamePopup");
    ComponentTypes::Register<Leagues::UI::PlayerInfoPopup>("PlayerInfoPopup");
    ComponentTypes::Register<Leagues::UI::PlayerInfoIndicatorUI>("PlayerInfoIndicatorUI");
    ComponentTypes::Register<Leagues::UI::PlayerStatsIndicatorUI>("PlayerStatsIndicatorUI");
    // A lobby tab panel that is registered here, not in RegisterLobbyTypes; look in both places
    // before adding a type.
    ComponentTypes::Register<Meta::UI::Tabs::LeaderboardTabPanel>("LeaderboardTabPanel");
    // Without this call the lobby windows, settings switches and currency widgets would have no
    // entry from this class.
    RegisterLobbyTypes();
    // The card collection keeps its own list; the battle's Card and CardsScreen are registered
    // below instead.
    Meta::Cards::CardsComponentTypes::Register();

    using GameAssets::Scripts::UI::BuildingVariantUI;
    using Gameplay::Cards::Card;
    // The battle windows and widgets start here.
    ComponentTypes::Register<BuildingSelectionScreen>("BuildingSelectionScreen");
    ComponentTypes::Register<BuildingVariantUI>("BuildingVariantUI");
    ComponentTypes::Register<GameAssets::Scripts::UI::SelectionTimer>("SelectionTimer");
    ComponentTypes::Register<Gameplay::Cards::CardsScreen>("CardsScreen");
    ComponentTypes::Register<Card>("Card");
    ComponentTypes::Register<UnitPlacementScreen>("UnitPlacementScreen");
    ComponentTypes::Register<GameplayScreen>("GameplayScreen");
    ComponentTypes::Register<LivesCounter>("LivesCounter");
    ComponentTypes::Register<RoundEndScreen>("RoundEndScreen");
    ComponentTypes::Register<LevelCompletedScreen>("LevelCompletedScreen");
    // Used for rewards, yet listed with the battle types rather than beside RewardScreen.
    ComponentTypes::Register<Rewards::RewardUIContainer>("RewardUIContainer");
    ComponentTypes::Register<GameAssets::Scripts::UI::PowerBalanceBar>("PowerBalanceBar");
    ComponentTypes::Register<TimeScaleToggle>("TimeScaleToggle");
    ComponentTypes::Register<TrailerModePointer>("TrailerModePointer");
    ComponentTypes::Register<MilestoneMark>("MilestoneMark");
    ComponentTypes::Register<LevelMark>("LevelMark");
    ComponentTypes::Register<LevelNumber>("LevelNumber");
    ComponentTypes::Register<SurrenderScreen>("SurrenderScreen");
    // Battle actions follow the same pattern as the lobby ones: type name, action name, method.
    Engine::UiActions::Register<BuildingVariantUI>("BuildingVariantUI", "Select", &BuildingVariantUI::Select);
    Engine::UiActions::Register<Card>("Card", "ManuallySelect", &Card::ManuallySelect);
    Engine::UiActions::Register<UnitPlacementScreen>("UnitPlacementScreen", "Cancel", &UnitPlacementScreen::Cancel);
    // The action name is the method's full name, so data must spell out "OnContinueButtonClicked",
    // not a shorter form.
    Engine::UiActions::Register<LevelCompletedScreen>("LevelCompletedScreen", "OnContinueButtonClicked",
                                                      &LevelCompletedScreen::OnContinueButtonClicked);
    // The surrender window offers two separate actions, one for each method, so each button can
    // name its own.
    Engine::UiActions::Register<SurrenderScreen>("SurrenderScreen", "Continue", &SurrenderScreen::Continue);
    Engine::UiActions::Register<SurrenderScreen>("SurrenderScreen", "LeaveGameplay", &SurrenderScreen::LeaveGameplay);
}

}  // namespace Tarvolin::UI
