#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class SplineShape;
}  // namespace Engine

namespace Tarvolin::Gameplay {

/// Keeps the ground's secondary shapes (its top layers) on the same curve as its main shape: every frame each
/// secondary shape's points, with their tangents, become a copy of the origin's. Only the curve is copied; each shape
/// keeps its own position, bottom and colours. While the origin or any secondary shape is missing nothing is copied.
class GroundSplineDuplicator final : public Engine::Component {
public:
    void OnFrame() override;

    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "GroundSplineDuplicator"; }

private:
    Engine::Ref<Engine::SplineShape> originSpline;
    std::vector<Engine::Ref<Engine::SplineShape>> secondarySplines;
};

}  // namespace Tarvolin::Gameplay
