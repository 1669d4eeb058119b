/*
 * Draws a lightning chain as one line from the entity's position through its targets, flipping
 * between the cells of a sprite sheet. Creation makes the line and turns the sheet into a list of
 * texture offsets; the first frame starts a routine that redraws and waits in turn until
 * destruction clears the run flag. Colours can be set once creation has made the line, while the
 * target list is read afresh at each redraw.
 */
#include "game/combat/LighteningScript.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/LineVisual.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/combat/DamageableBase.h"

namespace {

/// While it is being set up the line sits with the effects; drawn, it goes above everything on the battlefield.
constexpr const char* SetUpLayer = "Foreground";
constexpr const char* DrawnLayer = "New Layer 2";
constexpr int DrawnOrder = 500;

}  // namespace

void LighteningScript::Reflect(Engine::Fields& fields) {
    fields.Field("columns", columns);
    fields.Field("rows", rows);
    fields.Field("framesPerSecond", framesPerSecond, {0, 1e3f});
    fields.Field("randomize", randomize);
    fields.Field("points", points);
    fields.Field("lineScale", lineScale, {0, 100});
    fields.Field("playerLineColor", playerLineColor);
    fields.Field("playerTintColor", playerTintColor);
    fields.Field("enemyLineColor", enemyLineColor);
    fields.Field("enemyTintColor", enemyTintColor);
    // The corrections below belong to values just read, so a writing pass ends here.
    if (!fields.IsReading()) return;
    // Every one of these divides: a sheet cell is 1 / columns by 1 / rows, a frame lasts 1 / framesPerSecond.
    for (auto [name, value] : {std::pair{"columns", &columns}, std::pair{"rows", &rows}}) {
        if (*value >= 1) continue;
        fields.Warning(fmt::format("{} = {} leaves the sheet without a cell; using 1", name, *value));
        *value = 1;
    }
    // Written as a negation so that a NaN rate, which fails every comparison, is raised to the
    // minimum too.
    if (!(framesPerSecond >= MinFramesPerSecond)) {
        fields.Warning(fmt::format("framesPerSecond = {} never flips a frame; using {}", framesPerSecond,
                                   MinFramesPerSecond));
        framesPerSecond = MinFramesPerSecond;
    }
    if (points < 0) {
        fields.Warning(fmt::format("points = {} is no vertex count; using 0", points));
        points = 0;
    }
}

// The cell list is built once from columns and rows, so a later change to either does not reach
// it. Draw takes its index modulo max, which must therefore be at least 1.
void LighteningScript::OnCreated() {
    max = columns * rows;
    Engine::LineVisual& visual = GetEntity().FindOrAdd<Engine::LineVisual>();
    line = &visual;
    visual.SetPositionCount(static_cast<size_t>(points));
    size = {1.f / float(columns), 1.f / float(rows)};
    visual.GetMaterial().SetTextureScale(MainTex, size);
    offsets.clear();
    // Cells run along a row first, then on to the next: with 2 columns and 8 rows, cell 5 gets (1
    // / 2, 2 / 8) = (0.5, 0.25).
    for (int i = 0; i < max; ++i)
        offsets.push_back({float(i % columns) / float(columns), float(i / columns) / float(rows)});
    run = true;
    visual.SetSortingLayerName(SetUpLayer);
}

void LighteningScript::SetColors(Tarvolin::Gameplay::EUnitTeam team) {
    Engine::LineVisual* visual = line.Get();
    if (!visual) return;
    bool player = team == Tarvolin::Gameplay::EUnitTeam::Player;
    Engine::Color lineColor = player ? playerLineColor : enemyLineColor;
    visual->SetColors(lineColor, lineColor);
    visual->GetMaterial().SetColor(TintColor, player ? playerTintColor : enemyTintColor);
}

// Fills two lists that share an index, which Draw relies on. A null entry keeps its slot, with
// this entity's own position as its point.
void LighteningScript::SetTargets(const std::vector<Tarvolin::Gameplay::DamageableBase*>& newTargets) {
    targets.clear();
    targetsLastPosition.clear();
    for (Tarvolin::Gameplay::DamageableBase* target : newTargets) {
        targets.emplace_back(target);
        targetsLastPosition.push_back(target ? target->Center() : GetTransform().Position());
    }
}

std::vector<Engine::Vector3> LighteningScript::DrawnPoints() const {
    Engine::LineVisual* visual = line.Get();
    return visual ? visual->Positions() : std::vector<Engine::Vector3>{};
}

void LighteningScript::OnFirstFrame() { Engine::StartRoutine(*this, Tiling()); }

Engine::Routine LighteningScript::Tiling() {
    while (run) {
        Draw();
        // At 10 frames per second this waits 0.1 seconds between redraws.
        co_await Engine::WaitSeconds(1 / framesPerSecond);
    }
}

void LighteningScript::Draw() {
    Engine::LineVisual* visual = line.Get();
    if (!visual) return;
    // Advanced before use, so an ordered run starts at cell 1 and, with 16 cells, wraps from 15 to
    // 0.
    index = (index + 1) % max;
    visual->SetWidths(lineScale, lineScale);
    std::vector<Engine::Vector3> through{GetTransform().Position()};
    for (size_t j = 0; j < targets.size(); ++j) {
        // A destroyed target skips the refresh but still adds its stored point, so the chain keeps
        // its vertex count.
        if (Tarvolin::Gameplay::DamageableBase* target = targets[j].Get()) targetsLastPosition[j] = target->Center();
        through.push_back(targetsLastPosition[j]);
    }
    visual->SetPositions(std::move(through));
    visual->GetMaterial().SetTextureOffset(MainTex, offsets[randomize ? Engine::Random::Range(0, max) : index]);
    visual->SetSortingLayerName(DrawnLayer);
    visual->SetSortingOrder(DrawnOrder);
}
