#pragma once
#include <string>
#include <vector>

#include "game/autoplay/WinRate.h"

namespace Tarvolin::Autoplay {

/// Standalone SVG charts of a simulation, readable in any browser: a title, labelled axes with ticks, and for win
/// rates the 95 % interval of every bar. Text is escaped, so authored names cannot break the document.
class SvgChart {
public:
    struct Bar {
        std::string label;
        WinRate rate;
    };

    /// One horizontal bar a row, 0 .. 100 %, with its interval as a whisker and the even line at 50 %.
    [[nodiscard]] static std::string WinRates(const std::string& title, const std::vector<Bar>& bars);
    /// Counts of `values` (seconds) in bins `binSeconds` wide, starting at 0. `binSeconds` must be above 0.
    [[nodiscard]] static std::string Histogram(const std::string& title, const std::string& axisLabel,
                                               const std::vector<double>& values, double binSeconds);
};

}  // namespace Tarvolin::Autoplay
