/*
 * Ties component classes of the interface to the string names under which the engine's
 * ComponentTypes knows them, all in the single method Register.
 */
#include "game/ui/UiComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/ui/ButtonStateSwitcher.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/Cameras/CameraController.h"
#include "game/ui/CurrencyIcon.h"
#include "game/ui/Flow/GameController.h"
#include "game/ui/HintScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/LobbyCloud.h"
#include "game/ui/LobbyScreen.h"
#include "game/ui/ScrollDisableButton.h"
#include "game/ui/UIController.h"
#include "game/ui/UiTrail.h"
#include "game/ui/Utilities/CameraAspect.h"
#include "game/ui/Utilities/ParentChanger.h"
#include "game/ui/Utilities/QualityChanger.h"
#include "game/ui/Utilities/SafeAreaFitter.h"

namespace Tarvolin::UI {

// Each name is a literal of its own, so renaming a class leaves its registered name unchanged, and
// the two have to be kept in step by hand. The names carry no namespace: Utilities::CameraAspect
// is plain "CameraAspect" and Flow::GameController is "GameController", so a new type needs a
// short name that is not already in this list. It also needs its header included above.
void UiComponentTypes::Register() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UIController>("UIController");
    ComponentTypes::Register<Flow::GameController>("GameController");
    ComponentTypes::Register<LoadingScreen>("LoadingScreen");
    ComponentTypes::Register<LobbyScreen>("LobbyScreen");
    ComponentTypes::Register<HintScreen>("HintScreen");
    ComponentTypes::Register<ButtonUI>("ButtonUI");
    ComponentTypes::Register<ButtonStateSwitcher>("ButtonStateSwitcher");
    ComponentTypes::Register<ScrollDisableButton>("ScrollDisableButton");
    ComponentTypes::Register<UiTrail>("UiTrail");
    ComponentTypes::Register<CurrencyIcon>("CurrencyIcon");
    ComponentTypes::Register<Utilities::CameraAspect>("CameraAspect");
    ComponentTypes::Register<Utilities::SafeAreaFitter>("SafeAreaFitter");
    ComponentTypes::Register<Utilities::ParentChanger>("ParentChanger");
    ComponentTypes::Register<Utilities::QualityChanger>("QualityChanger");
    ComponentTypes::Register<Cameras::CameraController>("CameraController");
    ComponentTypes::Register<LobbyCloud>("LobbyCloud");
}

}  // namespace Tarvolin::UI
