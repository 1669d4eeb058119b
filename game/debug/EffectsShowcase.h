#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/fx/VFX.h"

namespace Engine {
class Routine;
}

namespace Tarvolin::Debug {

/// The developer scene Effects: plays each authored effect in turn, one every `interval` game seconds, and starts
/// over after the last. Each effect is removed when its turn ends, so a looping one (Slow) does not cover the next.
/// Needs a VFXManager in the scene.
class EffectsShowcase final : public Engine::Component {
public:
    /// One effect and where it plays (world units), as game code would play it: a unit's effects at the unit, the
    /// round's at the origin.
    struct Turn {
        VFX effect;
        Engine::Vector3 position;
        void Reflect(Engine::Fields& fields);
    };

    /// "turns" (a list of Turn records: "effect", "position"), "interval" (game seconds per turn).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "EffectsShowcase"; }
    void OnFirstFrame() override;

private:
    Engine::Routine PlayInTurn();

    std::vector<Turn> turns;
    float interval = 2;
};

}  // namespace Tarvolin::Debug
