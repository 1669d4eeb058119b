#pragma once
#include "engine/core/Object.h"
#include "game/combat/UnitSkin.h"

namespace Engine {
class Transform;
}

namespace Tarvolin::Gameplay::Units {

/// A tesla cannon's look: besides the UnitSkin's parts it names the coil tip the lightning chain starts from, so
/// a taller or wider look strikes from its own tip. TeslaCannon takes it when the look becomes active.
class TeslaSkin final : public UnitSkin {
public:
    /// Null when unset or destroyed.
    [[nodiscard]] Engine::Transform* ChainStartPoint() const { return chainStartPoint.Get(); }

    /// "chainStartPoint", then UnitSkin's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TeslaSkin"; }

private:
    Engine::Ref<Engine::Transform> chainStartPoint;
};

}  // namespace Tarvolin::Gameplay::Units
