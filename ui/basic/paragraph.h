#pragma once

#include "ui/basic/text.h"

#include <QTextLayout>

namespace quarn {

/// Styled text broken into lines of even height; what `Text` measures and paints with.
class Paragraph {
public:
    struct Run {
        QString text;
        ResolvedTextStyle style;

        bool operator==(const Run&) const = default;
    };

    /// There must be at least one run.
    explicit Paragraph(std::vector<Run> runs);

    const std::vector<Run>& runs() const { return m_runs; }

    /// Breaks the text to fit `room` and `maxLines` (0: any number), with an ellipsis if needed.
    void layOut(QSizeF room, int maxLines);
    /// Moves each line to its place within `width`.
    void align(TextAlign align, double width);

    QSizeF size() const { return m_size; }
    bool isElided() const { return m_elided; }
    bool breaksAWord() const;

    /// The cursor position nearest to a point, and the character right under it (or -1).
    int cursorAt(QPointF point) const;
    int characterAt(QPointF point) const;
    QPointF centerOf(int character) const;

    void paint(QPainter& painter, const QList<QTextLayout::FormatRange>& selections) const;

private:
    /// Returns false if text is left over. With `lastLineFits`, the last line is not broken.
    bool breakLines(QSizeF room, int maxLines, bool lastLineFits);
    const ResolvedTextStyle& tallestStyleIn(const QTextLine& line) const;
    QTextLine lineAt(double y) const;

    std::vector<Run> m_runs;
    QString m_text;
    QTextLayout m_layout;
    std::optional<std::pair<QSizeF, int>> m_laidOutFor;
    QSizeF m_size;
    bool m_elided = false;
    bool m_wrapped = false;
};

} // namespace quarn
