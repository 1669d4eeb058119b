#include "game/ui/battle/LivesCounter.h"

namespace Tarvolin::UI {
void LivesCounter::SetHealth(int) {}
void LivesCounter::SetName(const std::string&) {}
void LivesCounter::ReduceHealth() {}
}  // namespace Tarvolin::UI
