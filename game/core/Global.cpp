#include "game/core/Global.h"

#include "game/core/Configs/BuildingsBank.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitsBank.h"
#include "game/core/GeneralParameters.h"
#include "game/core/RoutinesHolder.h"

namespace Tarvolin {
namespace {
/// `loaded`, or a default-made T when it is null. Callers never check for a missing asset, and in C++ a null
/// dereference would end the program; the stand-in lets it go on with the constructor's values.
template <typename T>
const T& OrDefault(const T* loaded) {
    static T fallback;
    return loaded ? *loaded : fallback;
}
}  // namespace

RoutinesHolder* Global::RoutinesHolder() { return ::Tarvolin::RoutinesHolder::Current(); }

const GeneralParameters& Global::GeneralParameters() { return OrDefault(::Tarvolin::GeneralParameters::Instance()); }

const Gameplay::Units::UnitsBank& Global::UnitsBank() { return OrDefault(Gameplay::Units::UnitsBank::Instance()); }

const Gameplay::Buildings::BuildingsBank& Global::BuildingsBank() {
    return OrDefault(Gameplay::Buildings::BuildingsBank::Instance());
}

const Meta::Cards::CardsBank& Global::CardsBank() { return OrDefault(Meta::Cards::CardsBank::Instance()); }

}  // namespace Tarvolin
