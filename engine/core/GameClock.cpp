/*
 * Keeps game time as one file-local double, replaced whole by Set.
 */
#include "engine/core/GameClock.h"

namespace Engine {
namespace {
double now = 0;
}  // namespace

double GameClock::Now() { return now; }

void GameClock::Set(double seconds) { now = seconds; }

}  // namespace Engine
