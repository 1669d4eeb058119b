/*
 * Builds the ground's surface from noise and derives the collider path from it. Generate checks
 * its references, has Fill write the same curve into each shape, then spaces the two top layers
 * from the first shape. ColliderOutline reads the first shape back, so it reflects a new surface
 * only after Generate has succeeded.
 */
#include "game/combat/GroundGenerator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SplineShape.h"

namespace Tarvolin::Gameplay {
namespace {
// Three points is the least that leaves an inner point, the only kind that gets tangents.
constexpr int MinLength = 3;
constexpr int MaxLength = 100;
constexpr size_t ShapeCount = 3;
}  // namespace

void GroundGenerator::Reflect(Engine::Fields& fields) {
    fields.Field("roadRoot", roadRoot);
    fields.Field("roadOffset", roadOffset);
    fields.Field("roadShapes", roadShapes);
    fields.Field("topPartOffset", topPartOffset);
    fields.Field("length", length);
    // Corrected only while reading, so a stored 120 becomes 100 with a warning, and Fill can rely
    // on a positive count.
    if (fields.IsReading() && (length < MinLength || length > MaxLength)) {
        int clamped = std::clamp(length, MinLength, MaxLength);
        fields.Warning(fmt::format("length = {} is outside {} to {}; using {}", length, MinLength, MaxLength, clamped));
        length = clamped;
    }
    fields.Field("xMultiplier", xMultiplier, {1, 50});
    fields.Field("yMultiplier", yMultiplier, {0, 50});
    fields.Field("curveSmoothness", curveSmoothness, {0, 1});
    fields.Field("noiseStep", noiseStep);
    fields.Field("bottom", bottom);
    fields.Field("lastPos", lastPos);
}

bool GroundGenerator::HasAllShapes() const {
    // The exact count lets Generate index shapes 0 to 2 and dereference them without further
    // checks.
    return roadShapes.size() == ShapeCount &&
           std::ranges::all_of(roadShapes, [](const auto& shape) { return bool(shape); });
}

bool GroundGenerator::Generate() {
    if (!roadRoot) {
        Engine::Log::Error("Ground", fmt::format("entity '{}': GroundGenerator has no roadRoot, nothing generated",
                                                 GetEntity().Name()));
        return false;
    }
    roadRoot->SetLocalPosition({roadOffset.x, roadOffset.y, 0});
    if (!HasAllShapes()) {
        Engine::Log::Error("Ground", fmt::format("entity '{}': GroundGenerator needs exactly {} roadShapes that exist, "
                                                 "has {} listed; no shape generated",
                                                 GetEntity().Name(), ShapeCount, roadShapes.size()));
        return false;
    }
    Engine::Vector3 origin = GetTransform().Position();
    for (auto& shape : roadShapes) Fill(*shape, origin);
    Engine::Transform& main = roadShapes[0]->GetTransform();
    Engine::Vector3 offset{topPartOffset.x, topPartOffset.y, 0};
    // With a topPartOffset of (0, 3.3), shape 1 sits 3.3 above the main shape and shape 2 sits 2
    // above it.
    roadShapes[1]->GetTransform().SetLocalPosition(main.LocalPosition() + offset);
    roadShapes[2]->GetTransform().SetLocalPosition(main.LocalPosition() + offset / SecondTopPartDivisor);
    return true;
}

void GroundGenerator::Fill(Engine::SplineShape& shape, Engine::Vector3 origin) {
    // Both tangents horizontal and of one length keep the surface smooth through every inner point; the two ends
    // have none, so the curve meets them straight.
    Engine::Vector2 tangent{curveSmoothness * xMultiplier, 0};
    std::vector<Engine::SplinePoint> points;
    points.reserve(size_t(length));
    for (int i = 0; i < length; ++i) {
        // The first noise coordinate stays 0, so equal settings give every shape an equal curve.
        // With noiseStep 0.5 and both multipliers 2, point 3 samples the noise at 1.5; a result of
        // 0.25 puts it 6 right of the origin and 0.5 above it.
        float height = Engine::Math::PerlinNoise(0, noiseStep * float(i)) * yMultiplier;
        // Overwritten on each pass, so it ends as the final point, whichever shape was filled
        // last.
        lastPos = {origin.x + xMultiplier * float(i), origin.y + height, origin.z};
        Engine::SplinePoint point{lastPos.XY(), {}, {}};
        if (i > 0 && i < length - 1) {
            point.leftTangent = -tangent;
            point.rightTangent = tangent;
        }
        points.push_back(point);
    }
    shape.SetPoints(std::move(points));
    // The shape fills from its curve down to its bottom line, which closes it from the last point's x to the first's.
    shape.SetBottom(origin.y - bottom);
}

std::vector<Engine::Vector2> GroundGenerator::ColliderOutline() const {
    std::vector<Engine::Vector2> outline;
    if (roadShapes.empty() || !roadShapes[0]) return outline;
    const Engine::SplineShape& shape = *roadShapes[0];
    // Uses the sampled curve rather than the control points, so the collider follows the bends
    // between them.
    std::vector<Engine::Vector2> curve = shape.SampleCurve();
    // Also protects the front and back calls below, which need at least one point.
    if (curve.empty()) return outline;
    const Engine::Transform& from = shape.GetTransform();
    const Engine::Transform& to = GetTransform();
    // Goes from the shape's space through world space into this entity's, since the two transforms
    // may differ.
    auto here = [&](Engine::Vector2 point) { return to.InverseTransformPoint(from.TransformPoint(point)).XY(); };
    outline.reserve(curve.size() + 2);
    for (Engine::Vector2 point : curve) outline.push_back(here(point));
    // The curve runs left to right, so the right corner comes first; swapping the two would make
    // the outline cross itself.
    outline.push_back(here({curve.back().x, shape.Bottom()}));
    outline.push_back(here({curve.front().x, shape.Bottom()}));
    return outline;
}

}  // namespace Tarvolin::Gameplay
