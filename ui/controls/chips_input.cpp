/*
 * Shows the values as chips in a wrapping row, with one text field set among them where the next
 * value will go. The owner holds the list: insertions and removals hand a changed copy to
 * `onChanged`, and the chips change once new values come in through the props. Typing asks for
 * options, and while there are some they take the steering keys and Enter before the chips or the
 * text do. The popup with the options is placed after layout, since it hangs on the measured frame
 * of the field.
 */
#include "ui/controls/chips_input.h"

#include "ui/controls/chip.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"
#include "ui/overlay/overlay.h"

#include <QFontMetricsF>
#include <QKeyEvent>

#include <deque>

namespace quarn {
namespace {

/// Leaves the focus in the field, whose keys move the highlight.
struct AutocompleteOptions {
    QStringList options;
    qsizetype highlighted = 0;
    double width = 0;
    std::function<void(const QString&)> onSelected;

    Element build(Context& context) const {
        // Entries refuse the focus, so a tap on one leaves it in the field. That matters because
        // the popup is taken away once the field loses it.
        const auto entry = [&](const QString& option, int index) {
            const QColor tint =
                withOpacity(context.colors().onSurface, index == highlighted ? 0.1 : 0);
            return Pressable{
                .onTap = std::bind(onSelected, option),
                .focusable = false,
                .accessibility = {.role = Role::listItem, .selected = index == highlighted},
                .child = Box{.color = tint,
                             .padding = {16, 15},
                             .child = Text{.text = option, .maxLines = 1}}};
        };
        return Constrained{.maxHeight = 200,
                           .child =
                               Box{.width = width,
                                   .color = context.colors().surfaceContainer,
                                   .radii = 12,
                                   .elevation = 4,
                                   .clip = true,
                                   .child = ScrollView{.child = Column{each(options, entry)}}}};
    }
};

/// How many of the chips lie before the place that a click at `point` chooses: the gap nearest to
/// it on the line of chips nearest to it, as a click between two letters does in a text.
qsizetype chipsBefore(const std::vector<QRectF>& chips, QPointF point) {
    const auto distance = [point](const QRectF& chip) {
        return std::max({chip.top() - point.y(), point.y() - chip.bottom(), 0.0});
    };
    double nearest = kInfinite;
    for (const QRectF& chip : chips)
        nearest = std::min(nearest, distance(chip));
    qsizetype before = 0;
    for (qsizetype index = 0; index < std::ssize(chips); ++index) {
        const QRectF& chip = chips[size_t(index)];
        // The half pixel keeps chips of one line together when their edges differ by rounding.
        const bool onLine = distance(chip) <= nearest + 0.5;
        // A line that lies above the point's is passed; one below it is not reached.
        if (onLine ? chip.center().x() < point.x() : chip.bottom() <= point.y())
            before = index + 1;
    }
    return before;
}

class ChipsInputState : public State<ChipsInput> {
    Element build() override {
        // Has to come before the loop, which takes the address of each entry. Resizing a deque at
        // its end leaves the addresses of the remaining entries valid.
        m_chipBoxes.resize(size_t(values().size()));
        Elements parts = each(values(), [this](const QString& value, int index) {
            return keyed(index, Anchored{&m_chipBoxes[size_t(index)],
                                         Chip{.label = value,
                                              .onDelete = props().enabled ? Callback([this, index] {
                                                  removeChip(index);
                                              })
                                                                          : nullptr,
                                              .enabled = props().enabled,
                                              .color = colors().surface}});
        });
        parts.insert(parts.begin() + getInsertionIndex(), keyed("editor", editor()));
        // The place of the frame is known only after layout. As each build asks for this, the
        // popup also follows a new highlight or new options.
        afterLayout([this] { placeOptions(); });
        return FieldFrame{
            .label = props().label,
            .error = props().error,
            .look = props().look,
            .empty = false,
            .focused = m_focused,
            .enabled = props().enabled,
            .wrap = [this](const Element& box) { return clickable(box); },
            .child = Padding{{0, 4, 0, 0},
                             Constrained{.minHeight = 32,
                                         .child = Wrap{{.spacing = 6, .runSpacing = 6}, parts}}}};
    }

    const QStringList& values() const { return props().values; }
    FocusHandle& focus() { return props().focus ? *props().focus : m_ownFocus; }
    // The clamp matters when the owner takes values away: with 3 chips counted after the field and
    // only 2 values left, the field goes to the front, not to -1.
    qsizetype getInsertionIndex() const {
        return std::max<qsizetype>(0, values().size() - m_chipsAfter);
    }

    Element clickable(const Element& box) {
        const auto typeThere = [this](const PointerEvent& event) {
            // Turns the count from the front into one from the end: a click behind the second of 5
            // chips stores 3.
            setState(m_chipsAfter,
                     values().size() - chipsBefore(chipRects(), event.windowPosition));
            focus().requestFocus();
        };
        return Gestures{.onTap = typeThere,
                        .cursor = props().enabled ? Qt::IBeamCursor : Qt::ArrowCursor,
                        .child = Anchored{&m_box, box}};
    }

    // The field is as wide as its text, so that the chips after it follow closely. At the end of
    // the row it gets 40 pixels more, between chips just 8: a text 30.2 wide gives 71 or 39.
    Element editor() {
        const QString hint = values().isEmpty() ? props().hint : QString();
        const QFontMetricsF metrics(TextStyle::bodyLarge.resolve(theme()).font);
        const double textWidth = metrics.horizontalAdvance(m_text.isEmpty() ? hint : m_text.text());
        return SizedBox{
            .width = std::ceil(textWidth) + (m_chipsAfter == 0 ? 40 : 8),
            .child = TextField{
                .controller = &m_text,
                .hint = hint,
                .name = props().label,
                .look = {.kind = FieldKind::plain, .padding = Insets{0, 4}},
                .enabled = props().enabled,
                .focus = &focus(),
                .onChanged = [this](const QString& text) { offerFor(text.trimmed()); },
                .onSubmitted = [this](const QString& text) { submit(text.trimmed()); },
                .onFocusChange = [this](bool focused) { setState(m_focused, focused); },
                .onKey = [this](const QKeyEvent& event) { return handleKey(event.key()); }}};
    }

    std::vector<QRectF> chipRects() const {
        std::vector<QRectF> rects;
        for (const Anchor& chip : m_chipBoxes)
            rects.push_back(chip ? chip->rectInWindow() : QRectF());
        return rects;
    }

    // Returns whether the key was used up here. Options come first, then typed text, which keeps
    // its usual editing keys, and only an empty field lets keys act on chips. With 5 chips and 2
    // after the field, Backspace removes the chip at index 2 and Delete the one at index 3.
    bool handleKey(int key) {
        if (!m_options.isEmpty())
            return steerOptions(key);
        if (!m_text.isEmpty())
            return false;
        const qsizetype index = getInsertionIndex();
        // Taken from the clamped index and not from `m_chipsAfter`, which may exceed the number of
        // values.
        const qsizetype after = values().size() - index;
        if (key == Qt::Key_Home && index > 0)
            setState(m_chipsAfter, values().size());
        else if (key == Qt::Key_End && after > 0)
            setState(m_chipsAfter, 0);
        else if (key == Qt::Key_Left && index > 0)
            setState(m_chipsAfter, after + 1);
        else if (key == Qt::Key_Right && after > 0)
            setState(m_chipsAfter, after - 1);
        else if (key == Qt::Key_Backspace && index > 0)
            removeChip(index - 1);
        else if (key == Qt::Key_Delete && after > 0)
            removeChip(index);
        else
            return false;
        return true;
    }

    // Needs at least one option, which `handleKey` has checked, as the count is a divisor. Up adds
    // `count - 1` so that the sum never turns negative: from 0 of 4 it goes to 3.
    bool steerOptions(int key) {
        const qsizetype count = m_options.size();
        if (key == Qt::Key_Down || key == Qt::Key_Up)
            setState(m_highlighted,
                     (m_highlighted + (key == Qt::Key_Down ? 1 : count - 1)) % count);
        else if (key == Qt::Key_Escape)
            setState(m_options, {});
        else
            return false;
        return true;
    }

    void offerFor(const QString& typed) {
        // The new list may be shorter, and `submit` uses the highlight as an index into it.
        m_highlighted = 0;
        setState(m_options, props().optionsFor ? props().optionsFor(typed) : QStringList());
    }

    void placeOptions() {
        // Losing the focus removes the popup but keeps the options, so they show again when the
        // focus returns.
        if (!m_focused || m_options.isEmpty())
            return overlay().remove(m_popup);
        const QRectF box = m_box->rectInWindow();
        const AutocompleteOptions list{
            m_options, m_highlighted, box.width(),
            [this](const QString& option) { insertChip(props().valueOf(option)); }};
        const OverlayEntry entry{.kind = OverlayKind::passing,
                                 .child = Popup{.anchor = box, .gap = 4, .child = list}};
        if (overlay().contains(m_popup))
            overlay().replace(m_popup, entry);
        else
            m_popup = overlay().insert(*this, entry);
    }

    // A typed text that is already a value inserts nothing and is not cleared here. An empty one
    // is turned away by `insertChip`.
    void submit(const QString& typed) {
        if (!m_options.isEmpty())
            insertChip(props().valueOf(m_options[m_highlighted]));
        else if (!values().contains(typed))
            insertChip(typed);
    }

    // `m_chipsAfter` stays as it is, which puts the field behind the new chip: with 5 chips and 2
    // after the field, the value goes to index 3 and the next one to index 4.
    void insertChip(const QString& value) {
        if (value.isEmpty())
            return;
        QStringList changed = values();
        changed.insert(getInsertionIndex(), value);
        m_text.clear();
        setState(m_options, {});
        props().onChanged(changed);
    }

    void removeChip(qsizetype index) {
        // Only a chip after the field lowers the count from the end. One before it leaves the
        // count alone, and the field moves forward with its neighbours.
        if (index >= getInsertionIndex())
            setState(m_chipsAfter, values().size() - getInsertionIndex() - 1);
        QStringList changed = values();
        changed.removeAt(index);
        props().onChanged(changed);
    }

    TextController m_text;
    FocusHandle m_ownFocus;
    bool m_focused = false;
    /// Counted from the end, so that the place to type stays there when the owner adds values.
    qsizetype m_chipsAfter = 0;
    QStringList m_options;
    qsizetype m_highlighted = 0;
    // The frame of the whole field, from which the popup takes its place and width.
    Anchor m_box;
    /// A deque, since each chip's element holds the address of its anchor.
    std::deque<Anchor> m_chipBoxes;
    Overlay::Id m_popup = 0;
};

} // namespace

StatePtr ChipsInput::createState() const {
    return std::make_unique<ChipsInputState>();
}

} // namespace quarn
