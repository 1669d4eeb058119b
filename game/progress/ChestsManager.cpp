#include "game/progress/ChestsManager.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Meta::Chests {

void ChestsManager::ChestState::Reflect(Engine::Fields& fields) {
    fields.Field("ID", ID);
    fields.Field("IsOpening", IsOpening);
    fields.Field("CanBeOpened", CanBeOpened);
    fields.Field("OpenStartTime", OpenStartTime);
    fields.Field("TimeLeft", TimeLeft);
}

void ChestsManager::Reflect(Engine::Fields& fields) {
    fields.Field("chestsStates", chestsStates);
    fields.Field("chestsReceivedCount", chestsReceivedCount);
}

}  // namespace Tarvolin::Meta::Chests
