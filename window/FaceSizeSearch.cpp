/*
 * Searches a list of point sizes, dropping each size tried and those its verdict rules out, until
 * one fits or none is left.
 */
#include "FaceSizeSearch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mrk {

std::optional<double> FaceSizeSearch::find(std::span<const double> sizes, const Measure &measure,
                                           std::optional<double> start)
{
    std::vector<double> left(sizes.begin(), sizes.end());
    std::optional<double> aim = start;
    while (!left.empty()) {
        // Largest first, or the size nearest the prediction (the larger of two as near).
        auto next = left.begin();
        if (aim) {
            // min_element keeps the first of equals, so an aim of 8.5 between 9 and 8 takes 9.
            next = std::min_element(left.begin(), left.end(), [&](double a, double b) {
                return std::abs(a - *aim) < std::abs(b - *aim);
            });
        }
        const double points = *next;
        left.erase(next);

        const Measurement m = measure(points);
        if (m.verdict == Verdict::Fits)
            return points;
        // With 10, 9 and 8 left, too wide at 9 leaves only 8.
        if (m.verdict == Verdict::TooWide)
            std::erase_if(left, [&](double s) { return s > points; });
        else
            std::erase_if(left, [&](double s) { return s < points; });
        aim = m.predictedSize;
    }
    return std::nullopt;
}

} // namespace mrk
