#pragma once

#include <functional>
#include <optional>
#include <span>

namespace mrk {

// Picks the point size at which a face matches designed widths, loading as few sizes of it
// as it can: each size tried is a font engine that Qt loads and keeps.
//
// Text never gets wider as its face gets smaller, so one measurement rules out a whole run
// of sizes: text too wide at a size is too wide at every larger one, text too narrow at a
// size is too narrow at every smaller one. Where the measure predicts the size that would
// match, the next size tried is the nearest one left to that prediction; otherwise sizes
// are tried largest first. A face known to match near a certain size starts there.
class FaceSizeSearch
{
public:
    enum class Verdict { Fits, TooWide, TooNarrow };

    struct Measurement
    {
        Verdict verdict;
        // The size at which the text would match its designed widths, from the widths at
        // the size measured; unset where the measure makes no prediction.
        std::optional<double> predictedSize;
    };

    using Measure = std::function<Measurement(double points)>;

    // sizes: largest first. start: the size to try first, where one is known.
    static std::optional<double> find(std::span<const double> sizes, const Measure &measure,
                                      std::optional<double> start = std::nullopt);
};

} // namespace mrk
