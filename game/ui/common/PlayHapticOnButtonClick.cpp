/*
 * Subscribes to the Button on its own entity and plays the configured vibration on each click.
 */
#include "game/ui/common/PlayHapticOnButtonClick.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Extensions.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"

namespace Tarvolin {

void PlayHapticOnButtonClick::OnCreated() {
    auto* button = Find<Engine::Button>();
    if (!button) {
        Engine::Log::Warning(TypeName(), "'" + GetEntity().Name() + "' has no Button to click: the component removes itself");
        Engine::Destroy(this);
        return;
    }
    // Calls the virtual OnButtonClick, so this one subscription also serves derived classes, which
    // only override the handler.
    clickSubscription = button->Clicked.Add([this] { OnButtonClick(); });
}

void PlayHapticOnButtonClick::OnButtonClick() { Extensions::Play(Global::GeneralParameters().ClickHaptic()); }

}  // namespace Tarvolin
