#pragma once
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Visual.h"

namespace Engine {

/// A point of a spline with its tangent handles, all in the entity's space. The curve leaves the point toward
/// position + rightTangent and arrives at it from position + leftTangent (cubic Bézier segments).
struct SplinePoint {
    Vector2 position;
    Vector2 leftTangent;
    Vector2 rightTangent;
    void Reflect(Fields& fields);
};

/// Ground drawn from a spline: the area between the curve and a bottom line filled with one colour, and an edge
/// band of another colour along the curve. Points run left to right; a curve that doubles back over itself in x
/// fills the overlap twice.
class SplineShape final : public Visual {
public:
    [[nodiscard]] const std::vector<SplinePoint>& Points() const { return points; }
    void SetPoints(std::vector<SplinePoint> value) { points = std::move(value); }

    /// Local y the fill reaches down to (-10 by default).
    [[nodiscard]] float Bottom() const { return bottom; }
    void SetBottom(float localY) { bottom = localY; }
    [[nodiscard]] Color FillColor() const { return fillColor; }
    void SetFillColor(Color value) { fillColor = value; }
    [[nodiscard]] Color EdgeColor() const { return edgeColor; }
    void SetEdgeColor(Color value) { edgeColor = value; }
    /// Width of the edge band in world units, centred on the curve; 0 draws no edge.
    [[nodiscard]] float EdgeWidth() const { return edgeWidth; }
    void SetEdgeWidth(float value) { edgeWidth = value; }
    /// Straight pieces each curved segment is drawn with (at least 1).
    [[nodiscard]] int SamplesPerSegment() const { return samplesPerSegment; }
    void SetSamplesPerSegment(int value) { samplesPerSegment = value < 1 ? 1 : value; }

    /// The curve as a polyline in the entity's space, first point to last (what colliders follow).
    [[nodiscard]] std::vector<Vector2> SampleCurve() const;
    /// The point `t` (0..1) along segment `segment` (from point `segment` to the next), in the entity's space.
    [[nodiscard]] Vector2 Evaluate(size_t segment, float t) const;

    void Draw(RenderContext& context) const override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "SplineShape"; }

private:
    std::vector<SplinePoint> points;
    float bottom = -10;
    Color fillColor = Color::FromHex(0x7A5230);
    Color edgeColor = Color::FromHex(0x5DA130);
    float edgeWidth = 0.3f;
    int samplesPerSegment = 16;
};

}  // namespace Engine
