#pragma once
#include "engine/core/Component.h"

namespace Tarvolin::Debug {

/// The developer scene Arena: shows one arena's battlefield alone, as a level places it in the gameplay scene.
/// Before its first frame it copies the level template "Templates/Levels/Arena<arena>" under its entity.
class ArenaPreview final : public Engine::Component {
public:
    static constexpr int ArenaCount = 5;

    [[nodiscard]] int Arena() const { return arena; }
    /// Picks the arena (1 to ArenaCount) shown at the first frame; another number is logged and changes nothing.
    /// Only before the first frame: the arena shown stays.
    void SetArena(int value);

    void OnFirstFrame() override;

    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ArenaPreview"; }

private:
    int arena = 1;
};

}  // namespace Tarvolin::Debug
