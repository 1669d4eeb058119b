#include "game/progress/CardsParameters.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Meta::Cards {

void CardsParameters::Reflect(Engine::Fields& fields) { fields.Field("defaultDeck", defaultDeck); }

}  // namespace Tarvolin::Meta::Cards
