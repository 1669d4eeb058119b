#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class SplineShape;
}  // namespace Engine

namespace Tarvolin::Gameplay {

/// Generates the battlefield ground's outline from noise. An offline tool: `tarvolin --dev --generate-ground ARENA`
/// runs it on a level template and stores the result there; the game never generates ground while it plays, it draws
/// the stored outline. The entity stays in the template with its fields so that a designer can change them and
/// regenerate.
///
/// The surface is `length` points `xMultiplier` apart from the generator's world position rightwards, each raised by
/// 2D gradient noise in [0, 1] times `yMultiplier`, written raw into every shape's own space (so `roadOffset` is what
/// places the road). A shape is closed along its bottom, `bottom` units below the generator.
class GroundGenerator final : public Engine::Component {
public:
    /// Moves `roadRoot` to `roadOffset` and rewrites the points and bottom of the three `roadShapes`, then places
    /// shapes 1 and 2 at shape 0's local position plus `topPartOffset` and `topPartOffset` / 1.65. Without `roadRoot`
    /// nothing changes; without exactly three live shapes only `roadRoot` moves. Either failure is logged naming the
    /// entity and returns false.
    bool Generate();

    /// The main shape's drawn surface followed by its two bottom corners (last x, then first x), in this entity's
    /// space: the closed path of the ground's collider. Empty when the main shape is missing or has no points.
    [[nodiscard]] std::vector<Engine::Vector2> ColliderOutline() const;

    [[nodiscard]] Engine::Transform* RoadRoot() const { return roadRoot.Get(); }
    /// The shapes as listed; an entry reads as null when its shape is gone.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::SplineShape>>& RoadShapes() const { return roadShapes; }
    /// The last surface point of the last generation, in the shapes' space.
    [[nodiscard]] Engine::Vector3 LastPos() const { return lastPos; }

    /// Shapes 1 and 2 sit this far from shape 0, and shape 2 this far divided by this.
    static constexpr float SecondTopPartDivisor = 1.65f;

    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "GroundGenerator"; }

private:
    [[nodiscard]] bool HasAllShapes() const;
    void Fill(Engine::SplineShape& shape, Engine::Vector3 origin);

    Engine::Ref<Engine::Transform> roadRoot;
    Engine::Vector2 roadOffset;
    std::vector<Engine::Ref<Engine::SplineShape>> roadShapes;  // the main shape, then the two top layers
    Engine::Vector2 topPartOffset;
    int length = 50;  // surface points, 3..100
    float xMultiplier = 2;
    float yMultiplier = 2;
    float curveSmoothness = 0.5f;
    float noiseStep = 0.5f;
    float bottom = 10;
    Engine::Vector3 lastPos;
};

}  // namespace Tarvolin::Gameplay
