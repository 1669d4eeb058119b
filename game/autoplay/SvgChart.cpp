/*
 * Builds whole SVG documents as text by appending elements to one string. Both charts take the
 * same path: fixed pixel margins and the data give the size, the header opens the document, grid,
 * bars, axes and captions follow, and the closing tag comes last. SVG paints in document order, so
 * a later element covers an earlier one and the order of the appends matters. Its y axis grows
 * downwards, so the histogram subtracts heights from the plot's bottom.
 */
#include "game/autoplay/SvgChart.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Tarvolin::Autoplay {
namespace {

constexpr const char* svgChartFont = "font-family=\"sans-serif\"";
constexpr const char* svgChartBarColour = "#3a7bd5";
constexpr const char* svgChartInkColour = "#222222";
constexpr const char* svgChartGridColour = "#cccccc";

// Escapes raw text one character at a time, so text that is already escaped shows its entities
// literally. Multi-byte UTF-8 characters pass through unchanged, as none of their bytes equals one
// of the four special characters.
std::string SvgEscapedText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Leaves the svg element open, so the caller must append the closing tag. The white background
// comes first because it would cover whatever was drawn before it.
std::string SvgChartHeader(int width, int height, const std::string& title) {
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
                       "<rect width=\"{0}\" height=\"{1}\" fill=\"#ffffff\"/>\n"
                       "<text x=\"{2}\" y=\"30\" text-anchor=\"middle\" font-size=\"20\" font-weight=\"bold\" {3}>{4}</text>\n",
                       width, height, width / 2, svgChartFont, SvgEscapedText(title));
}

// `y` is the text's baseline, not its middle, which is why callers add 4 pixels to centre a label
// on a row or gridline. `anchor` goes in unescaped, so pass only plain SVG keywords.
std::string SvgChartLabel(double x, double y, const std::string& text, const char* anchor, int size = 13) {
    return fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"{}\" font-size=\"{}\" {}>{}</text>\n", x, y,
                       anchor, size, svgChartFont, SvgEscapedText(text));
}

std::string SvgChartLine(double x1, double y1, double x2, double y2, const char* colour, double width = 1) {
    return fmt::format("<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\" "
                       "stroke-width=\"{:.1f}\"/>\n",
                       x1, y1, x2, y2, colour, width);
}

}  // namespace

std::string SvgChart::WinRates(const std::string& title, const std::vector<Bar>& bars) {
    constexpr int Left = 190, Right = 110, Top = 60, RowHeight = 28, Bottom = 60, PlotWidth = 500;
    // An empty list still gets one blank row, so the plot keeps a height: 0 or 1 bars give 60 + 28
    // + 60 = 148 pixels, 3 bars give 204.
    int height = Top + RowHeight * std::max<int>(1, int(bars.size())) + Bottom;
    int width = Left + PlotWidth + Right;
    double plotBottom = Top + RowHeight * std::max<int>(1, int(bars.size()));
    // Maps a rate of 0 .. 1 to pixels: 0 lands at 190, 0.5 at 440 and 1 at 690.
    auto xAt = [&](double rate) { return Left + rate * PlotWidth; };
    std::string svg = SvgChartHeader(width, height, title);
    for (int tick = 0; tick <= 100; tick += 25) {
        double x = xAt(tick / 100.0);
        svg += SvgChartLine(x, Top, x, plotBottom, svgChartGridColour);
        svg += SvgChartLabel(x, plotBottom + 18, fmt::format("{}%", tick), "middle");
    }
    svg += SvgChartLabel(xAt(0.5), plotBottom + 44, "win rate when taken (bar), 95 % Wilson interval (whisker)", "middle");
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        double y = Top + RowHeight * double(i);
        double middle = y + RowHeight / 2.0;
        svg += SvgChartLabel(Left - 8, middle + 4, bar.label, "end");
        svg += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{}\" fill=\"{}\"/>\n", xAt(0),
                           y + 5, bar.rate.Rate() * PlotWidth, RowHeight - 10, svgChartBarColour);
        // A bar without matches has no width, yet its whisker spans the whole plot, since Low is 0
        // and High is 1 there.
        svg += SvgChartLine(xAt(bar.rate.Low()), middle, xAt(bar.rate.High()), middle, svgChartInkColour, 2);
        svg += SvgChartLine(xAt(bar.rate.Low()), middle - 6, xAt(bar.rate.Low()), middle + 6, svgChartInkColour, 2);
        svg += SvgChartLine(xAt(bar.rate.High()), middle - 6, xAt(bar.rate.High()), middle + 6, svgChartInkColour, 2);
        svg += SvgChartLabel(Left + PlotWidth + 8, middle + 4,
                     fmt::format("{:.1f}% (n={})", bar.rate.Rate() * 100, bar.rate.matches), "start");
    }
    // Drawn over the bars, so a bar that ends near it still shows on which side it ends.
    svg += SvgChartLine(xAt(0.5), Top - 6, xAt(0.5), plotBottom + 4, "#d03030", 1.5);
    svg += SvgChartLine(xAt(0), plotBottom, xAt(1), plotBottom, svgChartInkColour);
    return svg + "</svg>\n";
}

std::string SvgChart::Histogram(const std::string& title, const std::string& axisLabel,
                                const std::vector<double>& values, double binSeconds) {
    constexpr int Left = 70, Right = 30, Top = 60, PlotHeight = 320, Bottom = 70, PlotWidth = 640;
    double longest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    // A value on a bin's edge belongs to the bin that starts there, hence the extra bin: with
    // 30-second bins a longest value of 60 gives 2 + 1 = 3 bins. No values, or only negative ones,
    // still give one bin.
    size_t binCount = std::max<size_t>(1, size_t(std::floor(std::max(0.0, longest) / binSeconds)) + 1);
    std::vector<int> counts(binCount, 0);
    // Negative values count in the first bin, and the upper limit keeps the index inside `counts`.
    for (double value : values) ++counts[std::min(binCount - 1, size_t(std::max(0.0, value) / binSeconds))];
    int highest = std::max(1, *std::max_element(counts.begin(), counts.end()));
    // Round the count axis up to a step of 1, 2 or 5 times a power of ten, so its ticks read as plain numbers.
    // Counts are whole, so the step is never below 1 (a tick at 0.5 matches reads as nonsense).
    double magnitude = std::max(1.0, std::pow(10.0, std::floor(std::log10(highest / 4.0 + 1e-9))));
    double step = magnitude;
    // Takes the first step that needs at most 5 intervals. A highest count of 37 has magnitude 1;
    // steps of 1, 2 and 5 would need 37, 18.5 and 7.4 intervals, so the step is 10 and the axis
    // ends at 40.
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (highest / (factor * magnitude) <= 5) {
            step = factor * magnitude;
            break;
        }
    double top = std::max(step, std::ceil(highest / step) * step);
    int width = Left + PlotWidth + Right, height = Top + PlotHeight + Bottom;
    double plotBottom = Top + PlotHeight;
    double barWidth = double(PlotWidth) / double(binCount);
    std::string svg = SvgChartHeader(width, height, title);
    // `top` is a whole multiple of `step`, so the last gridline falls on the plot's upper edge.
    for (double tick = 0; tick <= top + 1e-9; tick += step) {
        double y = plotBottom - tick / top * PlotHeight;
        svg += SvgChartLine(Left, y, Left + PlotWidth, y, svgChartGridColour);
        svg += SvgChartLabel(Left - 6, y + 4, fmt::format("{:g}", tick), "end");
    }
    size_t labelEvery = std::max<size_t>(1, binCount / 10);
    for (size_t i = 0; i < binCount; ++i) {
        double x = Left + barWidth * double(i);
        double barHeight = counts[i] / top * PlotHeight;
        svg += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\" "
                           "stroke=\"#ffffff\"/>\n",
                           x, plotBottom - barHeight, barWidth, barHeight, svgChartBarColour);
        if (i % labelEvery == 0) svg += SvgChartLabel(x, plotBottom + 18, fmt::format("{:g}", binSeconds * double(i)), "middle");
    }
    // The closing edge is labelled only when it keeps the rhythm of the others: with a label every
    // 2 bins, 24 bins end in one and 25 do not.
    if (binCount % labelEvery == 0)
        svg += SvgChartLabel(Left + PlotWidth, plotBottom + 18, fmt::format("{:g}", binSeconds * double(binCount)), "middle");
    svg += SvgChartLine(Left, plotBottom, Left + PlotWidth, plotBottom, svgChartInkColour);
    svg += SvgChartLine(Left, Top, Left, plotBottom, svgChartInkColour);
    svg += SvgChartLabel(Left + PlotWidth / 2.0, plotBottom + 48, axisLabel, "middle");
    // Moved into place, then turned: some converters ignore the centre arguments of rotate(a x y) and drop the text.
    svg += fmt::format("<text x=\"0\" y=\"0\" text-anchor=\"middle\" font-size=\"13\" {} "
                       "transform=\"translate(18 {:.1f}) rotate(-90)\">matches</text>\n",
                       svgChartFont, Top + PlotHeight / 2.0);
    return svg + "</svg>\n";
}

}  // namespace Tarvolin::Autoplay
