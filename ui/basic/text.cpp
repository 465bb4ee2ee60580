/*
 * Shows text and icons as nodes of the tree. `update` resolves the props, theme and environment
 * into a `Paragraph`, `performLayout` breaks it and may make a smaller copy, and painting and hit
 * tests use whichever of the two is in force. `update` has to come before the rest, since it
 * creates that paragraph. Links, selection and the clipboard count characters in `plainText`,
 * whose order matches the runs.
 */
#include "ui/basic/text.h"

#include "ui/basic/paragraph.h"
#include "ui/input/focus.h"
#include "ui/input/message.h"
#include "ui/tree/root_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace quarn {
namespace {

/// How far a text shrinks at most, as a share of its size, to keep its words whole.
constexpr double kLeastShareToKeepWords = 0.75;

/// Measures and paints; `InteractiveTextNode` adds links and selection.
class TextNode : public NodeOf<Text> {
protected:
    void update() override {
        std::vector<Paragraph::Run> runs = runsAt(1);
        // These are compared apart from the runs, which do not contain them.
        const std::tuple options{props().align, props().maxLines, props().shrinkToFit};
        const bool sameOptions = std::exchange(m_options, options) == options;
        if (m_natural && m_natural->runs() == runs && sameOptions)
            return;
        // The smaller copy was made from the old runs.
        m_shrunk.reset();
        m_natural.emplace(std::move(runs));
        relayout();
        repaint();
    }

    QSizeF performLayout(const Constraints& constraints) override {
        // Each layout starts from the natural size, so a shrunk text grows back when there is more
        // room.
        m_shrunk.reset();
        m_natural->layOut(constraints.biggest(), props().maxLines);
        if (props().shrinkToFit)
            shrink(constraints.biggest());
        else if (m_natural->breaksAWord())
            keepWordsWhole(constraints.biggest());
        const QSizeF size = constraints.constrain(paragraph().size());
        // Aligned only now, since the constraints may make the node wider or narrower than its
        // text.
        paragraph().align(props().align, size.width());
        return size;
    }

    /// Glyphs reach a little beyond their line.
    QRectF computePaintBounds() const override {
        // The paragraph may be larger than the node, as it lays out at least one line however low
        // the room is.
        return (rect() | QRectF({}, paragraph().size())).adjusted(-4, -4, 4, 4);
    }

    void paint(QPainter& painter) override { paragraph().paint(painter, {}); }
    bool paintsItself() const override { return true; }

    std::optional<Accessibility> accessibility() const override {
        const QString text = plainText();
        return text.isEmpty() ? std::nullopt : std::optional(Accessibility{Role::text, text});
    }

    QPointF pointOf(const QString& part) const override {
        const qsizetype start = plainText().indexOf(part);
        // In an elided text the part may have been cut away, so the node's centre stands in for
        // it. Otherwise the part's middle character counts: the third of five.
        if (start < 0 || isElided())
            return rect().center();
        return paragraph().centerOf(int(start + part.size() / 2));
    }

    QString plainText() const {
        QString text = props().text;
        for (const TextSpan& span : props().spans)
            text += span.text;
        return text;
    }

    // The shrunk copy goes first wherever it exists, so a copy that is not to be used has to be
    // reset.
    Paragraph& paragraph() { return m_shrunk ? *m_shrunk : *m_natural; }
    const Paragraph& paragraph() const { return m_shrunk ? *m_shrunk : *m_natural; }

private:
    bool isElided() const { return paragraph().isElided(); }

    std::vector<Paragraph::Run> runsAt(double scale) const {
        Theme scaled = theme();
        scaled.textScale *= scale;
        const TextStyle base = environment().textStyle.merged(props().style);
        // The text's own run is present even when empty. This meets `Paragraph`'s need for one run
        // and makes the front style the base that sizes are measured by.
        std::vector<Paragraph::Run> runs{{props().text, base.resolve(scaled)}};
        for (const TextSpan& span : props().spans) {
            const TextStyle link{.color = colors().primary, .underline = true};
            const TextStyle style = (span.onTap ? base.merged(link) : base).merged(span.style);
            runs.push_back({span.text, style.resolve(scaled)});
        }
        return runs;
    }

    void shrink(QSizeF room) {
        const auto fits = [&](const Paragraph& laid) {
            // The height is checked as well as the elision, because `Paragraph` lets its last line
            // overshoot the room by a quarter of a line without eliding.
            return !laid.isElided() && !laid.breaksAWord() && laid.size().height() <= room.height();
        };
        // Where none fits, the smallest tried stays.
        if (!fits(*m_natural))
            shrinkUntil(room, props().minSize, fits);
    }

    /// A word broken in two reads as two: a text that would break one, as in a narrow button
    /// or column, takes the largest smaller size, down to `kLeastShareToKeepWords` of its own,
    /// at which every word stays whole. Where none does, it keeps its size.
    void keepWordsWhole(QSizeF room) {
        const double natural = m_natural->runs().front().style.font.pixelSize();
        // A text already elided at its natural size may stay so, but shrinking must not cost a
        // complete text its end.
        const bool wasElided = m_natural->isElided();
        const auto fits = [&](const Paragraph& laid) {
            return !laid.breaksAWord() && laid.size().height() <= room.height() &&
                   (!laid.isElided() || wasElided);
        };
        // A size of 16 tries 15, 14, 13 and 12, as long as `minSize` is no more than 12. After a
        // failure the last try is still in `m_shrunk` and has to go, or it would be painted.
        if (!shrinkUntil(room, std::max(props().minSize, natural * kLeastShareToKeepWords), fits))
            m_shrunk.reset();
    }

    /// Lays the text out in `room` at ever smaller whole sizes, down to `least`, until one `fits`,
    /// which it keeps; returns whether one did.
    bool shrinkUntil(QSizeF room, double least, const std::function<bool(const Paragraph&)>& fits) {
        const double natural = m_natural->runs().front().style.font.pixelSize();
        // If the natural size is less than one above `least`, nothing is tried and `m_shrunk`
        // stays empty.
        for (double size = natural - 1; size >= least; --size) {
            m_shrunk.emplace(runsAt(size / natural)).layOut(room, props().maxLines);
            if (fits(*m_shrunk))
                return true;
        }
        return false;
    }

    std::optional<Paragraph> m_natural;
    std::optional<Paragraph> m_shrunk;
    std::tuple<TextAlign, int, bool> m_options;
};

// Selected text and the link chosen by keyboard share one range, from `m_anchor` to `m_cursor`;
// when the two are equal, nothing is marked.
class InteractiveTextNode : public TextNode {
    // Covers the characters from `start` up to, but without, `end`.
    struct Link {
        int start;
        int end;
        Callback onTap;
    };

    // Spans without `onTap` still move the start along: after the text "Go ", a link "here" covers
    // 3 to 7.
    std::vector<Link> links() const {
        std::vector<Link> links;
        auto start = int(props().text.size());
        for (const TextSpan& span : props().spans) {
            const int end = start + int(span.text.size());
            if (span.onTap)
                links.push_back({start, end, span.onTap});
            start = end;
        }
        return links;
    }

    Callback linkAt(QPointF position) const {
        if (props().spans.empty())
            return {};
        // Beside a line this is -1, which lies in no link.
        const int character = paragraph().characterAt(position);
        for (const Link& link : links())
            if (character >= link.start && character < link.end)
                return link.onTap;
        return {};
    }

    bool isSolid() const override { return isFocusable(); }
    // Selectable text can take the focus, but only links make it a stop for Tab.
    bool isFocusable() const override { return props().selectable || isTabStop(); }
    bool isTabStop() const override { return !links().empty(); }

    std::optional<Qt::CursorShape> cursorAt(QPointF position) const override {
        if (linkAt(position))
            return Qt::PointingHandCursor;
        return props().selectable ? std::optional(Qt::IBeamCursor) : std::nullopt;
    }

    PressInterest pressInterest(const PointerEvent& event) const override {
        if (event.button != Qt::LeftButton)
            return PressInterest::none;
        // Links come first, so in selectable text a press on one counts as a tap.
        if (linkAt(event.position))
            return PressInterest::tap;
        return props().selectable && !event.isTouch ? PressInterest::drag : PressInterest::none;
    }

    void pointerPressed(const PointerEvent& event) override {
        if (!props().selectable)
            return;
        // Gaining focus can set the selection through `focusWithinChanged`, so the press sets its
        // own afterwards.
        requestFocus();
        const int cursor = paragraph().cursorAt(event.position);
        // An empty range clears the old selection and leaves the anchor from which a drag extends.
        if (!event.isDoubleClick)
            return select(cursor, cursor);
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, plainText());
        words.setPosition(cursor);
        // Going to the word's end first and then back finds its start even when the cursor is
        // already there: in "one two", position 4 gives 7, then 4. At the end of the text there is
        // no next boundary, and the selection stays.
        const auto end = int(words.toNextBoundary());
        if (end >= 0)
            select(int(words.toPreviousBoundary()), end);
    }

    bool pointerMoved(const PointerEvent& event) override {
        // Moving during a double click would replace the word just selected.
        if (!props().selectable || event.isTouch || event.isDoubleClick)
            return false;
        select(m_anchor, paragraph().cursorAt(event.position));
        return event.isDrag();
    }

    void pointerReleased(const PointerEvent& event) override {
        // A drag that ends on a link selects text and does not follow it. `link` is a copy, so it
        // stays valid even if the call changes the props.
        if (const Callback link = linkAt(event.position); link && !event.isDrag())
            link();
    }

    void focusWithinChanged(bool within) override {
        // Focus that is shown marks the first link, which Enter then follows; otherwise any mark
        // is cleared.
        if (within && root().focus().showsFocus())
            selectLink(0);
        else
            select(0, 0);
    }

    bool keyPressed(const QKeyEvent& event) override {
        // After a selection made backwards the cursor lies before the anchor.
        const int start = std::min(m_anchor, m_cursor);
        if (isKey(event, Qt::CTRL | Qt::Key_C) && m_anchor != m_cursor)
            QGuiApplication::clipboard()->setText(
                plainText().mid(start, std::abs(m_cursor - m_anchor)));
        else if (isKey(event, Qt::CTRL | Qt::Key_A) && props().selectable)
            select(0, int(plainText().size()));
        else if (isKey(event, Qt::Key_Return) && isTabStop()) {
            // Enter counts as handled whether or not the link is followed.
            if (!holdsKeys(*this, false))
                activate();
        } else if (isKey(event, Qt::Key_Right))
            return selectLink(m_link + 1);
        else if (isKey(event, Qt::Key_Left))
            return selectLink(m_link - 1);
        else
            return false;
        return true;
    }

    void activate() override {
        // The links may have become fewer since `m_link` was set.
        if (const std::vector<Link> all = links(); m_link < std::ssize(all))
            all[m_link].onTap();
    }

    bool selectLink(int index) {
        const std::vector<Link> all = links();
        // Does not wrap around, and leaves the current mark as it is.
        if (index < 0 || index >= std::ssize(all))
            return false;
        m_link = index;
        select(all[index].start, all[index].end);
        return true;
    }

    void select(int anchor, int cursor) {
        m_anchor = anchor;
        m_cursor = cursor;
        repaint();
    }

    void paint(QPainter& painter) override {
        if (m_anchor == m_cursor)
            return TextNode::paint(painter);
        QTextCharFormat format;
        format.setBackground(withOpacity(colors().primary, 0.3));
        paragraph().paint(painter,
                          {{std::min(m_anchor, m_cursor), std::abs(m_cursor - m_anchor), format}});
    }

    int m_anchor = 0;
    int m_cursor = 0;
    /// The link that Enter follows.
    int m_link = 0;
};

class IconNode : public NodeOf<Icon> {
    double side() const { return props().size.value_or(environment().iconSize); }
    QSizeF performLayout(const Constraints&) override { return {side(), side()}; }

    void update() override {
        relayout();
        repaint();
    }

    bool paintsItself() const override { return true; }

    void paint(QPainter& painter) override {
        // The node may end up with a size other than the one it asked for; the glyph is then
        // centred and never exceeds either.
        const QSizeF glyph = size().boundedTo({side(), side()});
        const QColor inherited = colorOr(environment().iconColor, environment().foreground());
        if (props().icon)
            paintIcon(painter, props().icon, {Alignment::center.position(glyph, size()), glyph},
                      colorOr(props().color, inherited));
    }

    std::optional<Accessibility> accessibility() const override {
        if (props().label.isEmpty())
            return {};
        return Accessibility{Role::image, props().label};
    }
};

} // namespace

// Plain text gets this node too; with neither links nor `selectable` it is not focusable or solid.
NodePtr Text::createNode() const {
    return std::make_unique<InteractiveTextNode>();
}

NodePtr Icon::createNode() const {
    return std::make_unique<IconNode>();
}

} // namespace quarn
