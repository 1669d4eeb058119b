/*
 * Draws ground from a cubic Bézier spline. SampleCurve turns the points into a polyline through
 * Evaluate, and Draw moves that polyline to world space, builds the fill down to the bottom line
 * and then lays the edge band over it. Both meshes share the material's style and are drawn
 * without a texture.
 */
#include "engine/render/SplineShape.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/FillMesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StripMesh.h"

namespace Engine {

void SplinePoint::Reflect(Fields& f) {
    f.Field("position", position);
    f.Field("leftTangent", leftTangent);
    f.Field("rightTangent", rightTangent);
}

Vector2 SplineShape::Evaluate(size_t segment, float t) const {
    if (points.empty()) return {};
    // Segments past the end give the last point. Adding 1 to the index avoids subtracting from an
    // unsigned size.
    if (segment + 1 >= points.size()) return points.back().position;
    const SplinePoint& a = points[segment];
    const SplinePoint& b = points[segment + 1];
    Vector2 p0 = a.position, p1 = a.position + a.rightTangent, p2 = b.position + b.leftTangent, p3 = b.position;
    float u = 1 - t;
    // Bernstein weights that sum to 1: at t 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<Vector2> SplineShape::SampleCurve() const {
    std::vector<Vector2> samples;
    if (points.empty()) return samples;
    // Neighbouring segments share an end point, so it is stored once: 3 points at 16 samples give
    // 2 * 16 + 1 = 33. The empty check above keeps size() - 1 from wrapping.
    samples.reserve((points.size() - 1) * size_t(samplesPerSegment) + 1);
    samples.push_back(points.front().position);
    for (size_t segment = 0; segment + 1 < points.size(); ++segment)
        for (int i = 1; i <= samplesPerSegment; ++i)
            samples.push_back(Evaluate(segment, float(i) / float(samplesPerSegment)));
    return samples;
}

void SplineShape::Draw(RenderContext& context) const {
    std::vector<Vector2> curve = SampleCurve();
    if (curve.size() < 2) return;
    const Transform& transform = GetTransform();
    std::vector<Vector2> top, base;
    top.reserve(curve.size());
    base.reserve(curve.size());
    for (Vector2 point : curve) {
        top.push_back(transform.TransformPoint(point).XY());
        // Bottom is applied in local space before the transform, so the base line turns and scales
        // with the entity. Each base point pairs with the top point at the same index.
        base.push_back(transform.TransformPoint({point.x, bottom, 0}).XY());
    }
    // A pixel-wide fading rim outside every outline drawn gives the smooth edges the sprites beside it have.
    float pixel = context.WorldUnitsPerPixel();
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    FillMesh::Build(top, base, fillColor, pixel, vertices, indices);
    DrawStyle style = DrawStyle::FromMaterial(GetMaterial());
    context.DrawWorldTriangles(nullptr, vertices, indices, style);
    if (edgeWidth <= 0) return;

    std::vector<StripMesh::Point> edge;
    edge.reserve(top.size());
    // The last value runs from 0 to 1 along the band by sample index, not by distance. The early
    // return for fewer than 2 samples keeps the divisor above 0.
    for (size_t i = 0; i < top.size(); ++i)
        edge.push_back({top[i], edgeWidth, edgeColor, float(i) / float(top.size() - 1)});
    vertices.clear();
    indices.clear();
    StripMesh::Build(edge, {0, 0, 1, 1}, vertices, indices, pixel);
    context.DrawWorldTriangles(nullptr, vertices, indices, style);
}

void SplineShape::Reflect(Fields& f) {
    Visual::Reflect(f);
    f.Field("points", points);
    f.Field("bottom", bottom);
    f.Field("fillColor", fillColor);
    f.Field("edgeColor", edgeColor);
    f.Field("edgeWidth", edgeWidth);
    f.Field("samplesPerSegment", samplesPerSegment);
    // Reading writes the field directly, so the setter is run to restore the minimum of 1. A value
    // of 0 would leave only the first point in SampleCurve and nothing would be drawn.
    if (f.IsReading()) SetSamplesPerSegment(samplesPerSegment);
}

}  // namespace Engine
