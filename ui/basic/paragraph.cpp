/*
 * Joins styled runs into one QTextLayout and breaks, aligns, hit-tests and paints that text. The
 * constructor fills the layout, but only `layOut` creates its lines, so it has to run before the
 * queries and painting, and `align` comes after it. Heights follow the styles' line heights rather
 * than the fonts. Character positions refer to the runs' texts joined in order.
 */
#include "ui/basic/paragraph.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quarn {
namespace {

/// QTextLine counts in fixed point and cannot take more.
constexpr double kWidestLine = 1e6;

} // namespace

Paragraph::Paragraph(std::vector<Run> runs) : m_runs(std::move(runs)) {
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : m_runs) {
        // A run styled like the first needs no format: the layout's font and the pen set in
        // `paint` already give its look.
        if (run.style != m_runs.front().style) {
            QTextCharFormat format;
            format.setFont(run.style.font);
            format.setForeground(run.style.color);
            formats.append({int(m_text.size()), int(run.text.size()), format});
        }
        m_text += run.text;
    }
    // Each replacement swaps one character for one, so the format ranges above and the callers'
    // positions stay right.
    m_text.replace(u'\n', QChar::LineSeparator).replace(u'\r', QChar(0x200B));

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_layout.setFont(m_runs.front().style.font);
    m_layout.setText(m_text);
    m_layout.setFormats(formats);
    m_layout.setCacheEnabled(true);
}

void Paragraph::layOut(QSizeF room, int maxLines) {
    // A text on unwrapped lines that still fits would break the same way again: one 80 wide, laid
    // out for 200, is kept when 100 is offered.
    if (m_laidOutFor && m_laidOutFor->second == maxLines) {
        const QSizeF before = m_laidOutFor->first;
        const bool fitsAsItIs = !m_wrapped && !m_elided && m_size.boundedTo(room) == m_size;
        if (fitsAsItIs || (before.width() == room.width() && before.height() == room.height()))
            return;
    }
    m_laidOutFor = {room, maxLines};
    // After an elision the layout holds the shortened text, so the full one goes back before it is
    // measured anew.
    if (m_elided)
        m_layout.setText(m_text);
    m_elided = !breakLines(room, maxLines, false);
    if (!m_elided)
        return;

    const int lines = m_layout.lineCount();
    const QTextLine last = m_layout.lineAt(lines - 1);
    QString rest = m_text.mid(last.textStart());
    // Only the paragraph that the last line begins may show there. The ellipsis is added by hand,
    // as that part may fit while text after the line separator is left out.
    if (const qsizetype end = rest.indexOf(QChar::LineSeparator); end >= 0)
        rest = rest.left(end) + u'…';
    const QFontMetricsF metrics(tallestStyleIn(last).font);
    m_layout.setText(m_text.left(last.textStart()) +
                     metrics.elidedText(rest, Qt::ElideRight, std::min(room.width(), kWidestLine)));
    // The lines found before are now the limit, and the last one is left unbroken, so a small
    // difference in measured width cannot push the ellipsis onto a further line.
    breakLines(room, lines, true);
}

bool Paragraph::breakLines(QSizeF room, int maxLines, bool lastLineFits) {
    const QString text = m_layout.text();
    bool complete = true;
    m_size = {0, 0};
    m_wrapped = false;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        // With `maxLines` 0 this is never true, as the count is at least 1 here.
        const bool isLast = m_layout.lineCount() == maxLines;
        line.setLineWidth(isLast && lastLineFits ? kWidestLine
                                                 : std::min(room.width(), kWidestLine));

        // Fallback fonts, as for emoji, must not move the baseline.
        const ResolvedTextStyle& style = tallestStyleIn(line);
        const QFontMetricsF metrics(style.font);
        // Centres ascent and descent in the line height: 20 high with ascent 12 and descent 4 puts
        // the baseline at 14, leaving 2 above and 2 below.
        const double baseline = (style.lineHeight + metrics.ascent() - metrics.descent()) / 2;
        line.setPosition({0, m_size.height() + std::round(baseline) - line.ascent()});
        // Rounded up, so that a box of just this width still holds the line.
        m_size = {std::max(m_size.width(), std::ceil(line.naturalTextWidth())),
                  m_size.height() + style.lineHeight};

        const int end = line.textStart() + line.textLength();
        complete = end >= text.size();
        // A break at a line separator does not count, as more width would not undo it.
        m_wrapped = m_wrapped || (!complete && end > 0 && text[end - 1] != QChar::LineSeparator);
        // Checked after placing a line, so even too low a room gets one. A further line may
        // overshoot by a quarter of its height: with lines of 20, a third fits into 55 but not
        // into 54.
        if (isLast || m_size.height() + style.lineHeight > room.height() + style.lineHeight / 4)
            break;
    }
    m_layout.endLayout();
    return complete;
}

// Among equally tall styles the earlier run wins. A line that no run reaches, as in an empty text,
// takes the first run's style.
const ResolvedTextStyle& Paragraph::tallestStyleIn(const QTextLine& line) const {
    const ResolvedTextStyle* tallest = nullptr;
    qsizetype start = 0;
    for (const Run& run : m_runs) {
        const qsizetype end = start + run.text.size();
        const bool onLine = end > line.textStart() && start < line.textStart() + line.textLength();
        if (onLine && (!tallest || run.style.lineHeight > tallest->lineHeight))
            tallest = &run.style;
        start = end;
    }
    return tallest ? *tallest : m_runs.front().style;
}

void Paragraph::align(TextAlign align, double width) {
    const double share = align == TextAlign::center ? 0.5 : align == TextAlign::end ? 1 : 0;
    for (int index = 0; index < m_layout.lineCount(); ++index) {
        QTextLine line = m_layout.lineAt(index);
        // A line that runs from right to left sits at the right end of its own width.
        const double lead = line.naturalTextRect().x() - line.x();
        // A line of 60 centred in 100 has 40 free and moves by 20; one wider than `width` is not
        // shifted.
        const double free = std::max(0.0, width - line.naturalTextWidth());
        line.setPosition({std::round(free * share) - lead, line.y()});
    }
}

bool Paragraph::breaksAWord() const {
    for (int index = 1; index < m_layout.lineCount(); ++index) {
        const int start = m_layout.lineAt(index).textStart();
        // A letter or digit on both sides of a break means a split word. The size check covers an
        // empty line after a final line break.
        if (start < m_text.size() && m_text[start - 1].isLetterOrNumber() &&
            m_text[start].isLetterOrNumber())
            return true;
    }
    return false;
}

// Points above the text belong to the first line, points below it to the last.
QTextLine Paragraph::lineAt(double y) const {
    int index = m_layout.lineCount() - 1;
    while (index > 0 && y < m_layout.lineAt(index).y())
        --index;
    return m_layout.lineAt(index);
}

int Paragraph::cursorAt(QPointF point) const {
    return lineAt(point.y()).xToCursor(point.x());
}

int Paragraph::characterAt(QPointF point) const {
    const QTextLine line = lineAt(point.y());
    const QRectF text = line.naturalTextRect();
    // `cursorAt` takes the nearest position even beyond a line's ends; here such a point hits no
    // character.
    if (point.x() < text.left() || point.x() >= text.right())
        return -1;
    return line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
}

QPointF Paragraph::centerOf(int character) const {
    const QTextLine line = m_layout.lineForTextPosition(character);
    if (!line.isValid())
        return {};
    // Midway between the character's two edges, which works in either writing direction.
    return {(line.cursorToX(character) + line.cursorToX(character, QTextLine::Trailing)) / 2,
            line.rect().center().y()};
}

void Paragraph::paint(QPainter& painter, const QList<QTextLayout::FormatRange>& selections) const {
    painter.setPen(m_runs.front().style.color);
    m_layout.draw(&painter, {}, selections);
}

} // namespace quarn
