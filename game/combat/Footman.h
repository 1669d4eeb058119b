#pragma once
#include "game/combat/MeleeKind.h"

namespace Tarvolin::Gameplay::Units {

/// The plain close-combat kind: a MeleeUnit whose upgrades raise health and damage.
class Footman final : public MeleeKind<UpgradeMultipliers> {
public:
    [[nodiscard]] const char* TypeName() const override { return "Footman"; }
};

}  // namespace Tarvolin::Gameplay::Units
