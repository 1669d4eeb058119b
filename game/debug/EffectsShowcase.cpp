/*
 * Runs an endless routine that plays the authored effects one after another. OnFirstFrame starts
 * it only for a list with entries, because PlayInTurn indexes the list at once and takes a
 * remainder by its size.
 */
#include "game/debug/EffectsShowcase.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/routines/Routines.h"

namespace Tarvolin::Debug {

void EffectsShowcase::Turn::Reflect(Engine::Fields& fields) {
    fields.Field("effect", effect);
    fields.Field("position", position);
}

void EffectsShowcase::Reflect(Engine::Fields& fields) {
    fields.Field("turns", turns);
    fields.Field("interval", interval, {0.1f, 60});
}

void EffectsShowcase::OnFirstFrame() {
    if (turns.empty()) {
        Engine::Log::Warning("EffectsShowcase", "no effects to show: the list 'turns' is empty");
        return;
    }
    (void)Engine::StartRoutine(*this, PlayInTurn());
}

Engine::Routine EffectsShowcase::PlayInTurn() {
    for (size_t turn = 0;; turn = (turn + 1) % turns.size()) {
        Engine::Ref<Engine::Entity> shown = turns[turn].effect.Play(turns[turn].position);
        co_await Engine::WaitSeconds(interval);
        // The effect may have ended and removed itself during the wait; the Ref is then null and
        // there is nothing left to destroy.
        if (shown) Engine::Destroy(shown.Get());
    }
}

}  // namespace Tarvolin::Debug
