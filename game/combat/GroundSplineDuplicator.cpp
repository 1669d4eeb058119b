/*
 * Copies one spline's points to the others each frame.
 */
#include "game/combat/GroundSplineDuplicator.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/SplineShape.h"

namespace Tarvolin::Gameplay {

void GroundSplineDuplicator::Reflect(Engine::Fields& fields) {
    fields.Field("originSpline", originSpline);
    fields.Field("secondarySplines", secondarySplines);
}

void GroundSplineDuplicator::OnFrame() {
    // Checked before any copy, so the shapes are never updated only in part; an empty list passes
    // and copies nothing.
    if (!originSpline || !std::ranges::all_of(secondarySplines, [](const auto& shape) { return bool(shape); })) return;
    for (auto& shape : secondarySplines) shape->SetPoints(originSpline->Points());
}

}  // namespace Tarvolin::Gameplay
