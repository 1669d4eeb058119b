#include "game/autoplay/WinRate.h"

#include <algorithm>
#include <cmath>

namespace Tarvolin::Autoplay {
namespace {
/// The standard normal quantile at 97.5 %: two-sided 95 %.
constexpr double WilsonZ = 1.959963984540054;

double WilsonEnd(const WinRate& rate, double sign) {
    if (rate.matches <= 0) return sign < 0 ? 0 : 1;
    double n = rate.matches;
    double p = rate.Rate();
    double z2 = WilsonZ * WilsonZ;
    double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    double half = WilsonZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // At 0 or every win the end is exactly the rate; rounding would otherwise leave it a hair inside.
    double end = centre + sign * half;
    return std::clamp(sign < 0 ? std::min(end, p) : std::max(end, p), 0.0, 1.0);
}
}  // namespace

double WinRate::Rate() const { return matches > 0 ? double(wins) / matches : 0; }
double WinRate::Low() const { return WilsonEnd(*this, -1); }
double WinRate::High() const { return WilsonEnd(*this, +1); }

}  // namespace Tarvolin::Autoplay
