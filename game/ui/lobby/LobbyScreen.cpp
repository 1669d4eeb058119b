#include "game/ui/lobby/LobbyScreen.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/EventBus.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::UI {

void LobbyScreen::Reflect(Engine::Fields& fields) {
    fields.Field("saveProblemNotice", saveProblemNotice);
    fields.Field("saveProblemText", saveProblemText);
}

void LobbyScreen::OnFirstFrame() {
    // Untold, the player would play a whole session that is never kept.
    if (saveProblemNotice && saveProblemText && Progress::PlayerProgress::IsSavingDisabled()) {
        saveProblemText->SetText(Engine::Localization::Format(
            "lobby_saving_disabled", {Progress::PlayerProgress::SavingDisabledReason()}));
        saveProblemNotice->GetEntity().Activate(true);
    }
    EventBus::OnEnterLobbyScene.Raise();
}

}  // namespace Tarvolin::UI
