#pragma once

#include <QSizeF>

#include <optional>

// Which layout a window gets, and the measures of each; all lengths are logical pixels.
namespace quarn {

enum class PageLayout { officialExam, slidingPanel, phone, desktopStacked, desktopSideBySide };

/// Wider windows have the page buttons above the question, and never the sliding panel.
inline constexpr double kNarrowWindowWidth = 1000;

PageLayout choosePageLayout(QSizeF window, bool official);

/// The heights between which the panel of an upright window slides over the picture. A position
/// runs from 0 (collapsed) to 1 (open).
struct SlidingPanelMetrics {
    /// `page` is the window less its app bar; `content` is the height of all that is on the panel.
    static SlidingPanelMetrics of(QSizeF page, std::optional<QSizeF> picture, double content);

    double heightAt(double position) const { return collapsed + (open - collapsed) * position; }
    /// Where a panel comes to rest that is let go at `position`, moving up at `velocity` px/s.
    double restingPosition(double position, double velocity) const;

    /// The picture's width by its height.
    double aspect = 1;
    double collapsed = 0;
    double open = 0;
    /// The position that just leaves the whole picture in view.
    double start = 0;
    bool snaps = false;
    /// A resting place besides the two ends.
    std::optional<double> snapPoint;
};

/// The official exam's screen is designed for 1920 × 1080 and scaled by the window's height.
struct OfficialLayoutMetrics {
    explicit OfficialLayoutMetrics(QSizeF window);

    double scale;
    double topHeight;
    QSizeF answers;
    QSizeF nextBar;
};

} // namespace quarn
