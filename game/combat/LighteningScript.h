#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/combat/EUnitTeam.h"

namespace Engine {
class LineVisual;
class Routine;
}  // namespace Engine

namespace Tarvolin::Gameplay {
class DamageableBase;
}

/// The lightning chain drawn from its own position through its targets' centres: a line whose sprite sheet
/// (columns × rows cells) flips to the next (or a random) cell framesPerSecond times a second. It deals no damage.
/// A target destroyed meanwhile is drawn to at its last recorded centre. Its owner destroys it.
class LighteningScript final : public Engine::Component {
public:
    /// The sprite-sheet texture whose offset and scale pick the drawn cell.
    static constexpr const char* MainTex = "_MainTex";
    /// The material colour the line is tinted with.
    static constexpr const char* TintColor = "_TintColor";

    /// The Player's colours for the Player, the opponent's for any other side.
    void SetColors(Tarvolin::Gameplay::EUnitTeam team);
    /// The damageables the chain runs through, in order; each one's centre is recorded now.
    void SetTargets(const std::vector<Tarvolin::Gameplay::DamageableBase*>& newTargets);
    /// The points the line was last drawn through (world units).
    [[nodiscard]] std::vector<Engine::Vector3> DrawnPoints() const;

    /// "columns", "rows" (cells of the sheet, at least 1), "framesPerSecond" (at least MinFramesPerSecond),
    /// "randomize", "points" (vertices before the targets are known), "lineScale" (width, world units),
    /// "playerLineColor", "playerTintColor", "enemyLineColor", "enemyTintColor". A zero or negative sheet size or
    /// rate is raised to its minimum with a warning.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "LighteningScript"; }
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override { run = false; }

    /// The slowest sheet animation allowed: its rate divides a second, so it may not be zero.
    static constexpr float MinFramesPerSecond = 1;

private:
    Engine::Routine Tiling();
    void Draw();

    int columns = 2;
    int rows = 8;
    float framesPerSecond = 10;
    bool randomize = false;
    int points = 5;
    float lineScale = 1;
    Engine::Color playerLineColor = Engine::Color::White();
    Engine::Color playerTintColor = Engine::Color::White();
    Engine::Color enemyLineColor = Engine::Color::White();
    Engine::Color enemyTintColor = Engine::Color::White();

    int max = 0;
    int index = 0;
    bool run = false;
    Engine::Ref<Engine::LineVisual> line;
    std::vector<Engine::Vector2> offsets;
    Engine::Vector2 size;
    std::vector<Engine::Ref<Tarvolin::Gameplay::DamageableBase>> targets;
    std::vector<Engine::Vector3> targetsLastPosition;
};
