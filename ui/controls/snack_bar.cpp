#include "ui/controls/snack_bar.h"

#include "core/clock.h"
#include "ui/animation/animated.h"
#include "ui/basic/effects.h"
#include "ui/basic/text.h"
#include "ui/controls/buttons.h"
#include "ui/input/focus.h"
#include "ui/input/message.h"
#include "ui/layout/flex.h"
#include "ui/layout/sizing.h"
#include "ui/overlay/overlay.h"
#include "ui/scroll/scroll_controller.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/theme.h"
#include "ui/tree/root_widget.h"

namespace quarn {
namespace {

constexpr Milliseconds slideDuration = 180ms;
/// A step of the arrows through a text that scrolls within the bar: a line of it.
constexpr double kLineStep = 20;

/// The keys with which the text of a bar that the overlay has cut short scrolls while its action
/// has the focus. The text's own view takes none, since the page's are not its keys.
bool scrollsText(ScrollController& text, const QKeyEvent& event) {
    const ScrollMetrics& at = text.metrics();
    if (at.maxOffset < 1)
        return false;
    const double page = at.viewport * 0.875;
    const std::pair<Qt::Key, double> steps[]{
        {Qt::Key_Up, -kLineStep}, {Qt::Key_Down, kLineStep},     {Qt::Key_PageUp, -page},
        {Qt::Key_PageDown, page}, {Qt::Key_Home, -at.maxOffset}, {Qt::Key_End, at.maxOffset}};
    for (const auto& [key, step] : steps) {
        if (isKey(event, key)) {
            text.animateTo(std::clamp(at.offset + step, 0.0, at.maxOffset), 100ms);
            return true;
        }
    }
    return false;
}

struct SnackBarView {
    SnackBar bar;
    bool leaving = false;
    Callback close;
    /// Its text's position, where the overlay gives it less height than it wants.
    ScrollController* scroll = nullptr;

    Element build(Context& context) const {
        // In the language of the moment, as each change of language builds the window anew.
        const QString text = bar.content.text();
        const Element alert =
            Semantics{{.role = Role::alert, .name = text}, surface(context.colors(), text)};
        const Element card = Message{bar.kind, alert};
        const auto slide = [card](double shown) -> Element {
            return Opacity{shown, Transform{.offset = {0, 24 * (1 - shown)}, .child = card}};
        };
        // The overlay lays it along the window's lower edge, as a bar.
        return Padding{16, AnimatedValue{.value = leaving ? 0.0 : 1.0,
                                         .from = 0,
                                         .duration = slideDuration,
                                         .builder = slide}};
    }

    Element surface(const ColorScheme& colors, const QString& text) const {
        const bool ownColor = bar.color.isValid();
        const QColor ink = ownColor ? readableOn(bar.color) : colors.onInverseSurface;
        const Element action = TextButton{.label = bar.actionLabel.text(),
                                          .onTap =
                                              [close = close, onAction = bar.onAction] {
                                                  close();
                                                  if (onAction)
                                                      onAction();
                                              },
                                          .foreground = ownColor ? ink : colors.inversePrimary};
        // What does not fit into the height that the overlay gives a bar scrolls, by the wheel
        // and, from the action, by the keys; the action stays in view beside it.
        const Element body = ScrollView{
            .controller = scroll, .padding = 16, .takesKeys = false, .child = Text{text}};
        return Focus{
            .onKey = [scroll = scroll](
                         const QKeyEvent& event) { return scroll && scrollsText(*scroll, event); },
            .child = Box{.width = bar.width,
                         .color = colorOr(bar.color, colors.inverseSurface),
                         .radii = 8,
                         .elevation = 6,
                         .clip = true,
                         .child = Styled{
                             .text = TextStyle::bodyMedium.withColor(ink),
                             .iconColor = ink,
                             .child = Row{Expanded{body}, when(!bar.actionLabel.isEmpty(),
                                                               Padding{{0, 0, 8, 0}, action})}}}};
    }
};

/// Shows the bars of one window, one at a time.
class SnackBarHost : public QObject {
public:
    static SnackBarHost& of(Context& context) {
        for (QObject* child : context.root().children()) {
            if (auto* host = dynamic_cast<SnackBarHost*>(child))
                return *host;
        }
        return *new SnackBarHost(context.root(), context.overlay());
    }

    void show(SnackBar bar) {
        if (bar.owner) {
            connect(bar.owner, &QObject::destroyed, this,
                    [this, owner = bar.owner] { dropBarsOf(owner); });
        }
        if (lasts(bar))
            m_kept.reset();
        else if (m_shown && !m_shown->leaving && lasts(m_shown->bar))
            m_kept = m_shown->bar;
        m_next = std::move(bar);
        leave();
        if (!m_shown)
            showNext();
    }

    void hide() {
        m_next.reset();
        if (m_shown && !lasts(m_shown->bar))
            leave();
    }

private:
    SnackBarHost(QObject& window, Overlay& overlay) : QObject(&window), m_overlay(overlay) {}

    static bool lasts(const SnackBar& bar) { return bar.duration == SnackBar::untilClosed; }

    /// Without sliding away: what it would act for is gone.
    void dropBarsOf(const QObject* owner) {
        const auto isOwned = [owner](const std::optional<SnackBar>& bar) {
            return bar && bar->owner == owner;
        };
        if (isOwned(m_next))
            m_next.reset();
        if (isOwned(m_kept))
            m_kept.reset();
        if (m_shown && m_shown->bar.owner == owner)
            showNext();
    }

    /// By its action.
    void close() {
        m_kept.reset();
        leave();
    }

    void leave() {
        if (!m_shown || m_shown->leaving)
            return;
        m_shown->leaving = true;
        m_overlay.replace(m_entry, {.kind = OverlayKind::bar, .child = *m_shown});
        m_timer = Clock::current().after(slideDuration, [this] { showNext(); });
    }

    void showNext() {
        m_overlay.remove(m_entry);
        m_shown.reset();
        if (!m_next)
            m_next = std::exchange(m_kept, {});
        if (!m_next)
            return;
        m_text.jumpTo(0);
        m_shown = SnackBarView{
            .bar = *std::exchange(m_next, {}), .close = [this] { close(); }, .scroll = &m_text};
        m_entry = m_overlay.insert(*this, {.kind = OverlayKind::bar, .child = *m_shown});
        if (lasts(m_shown->bar))
            m_timer = {};
        else
            m_timer = Clock::current().after(m_shown->bar.duration, [this] { leave(); });
    }

    Overlay& m_overlay;
    ScrollController m_text;
    Overlay::Id m_entry = 0;
    std::optional<SnackBarView> m_shown;
    std::optional<SnackBar> m_next;
    /// A bar shown until closed that another has pushed aside.
    std::optional<SnackBar> m_kept;
    Timer m_timer;
};

} // namespace

void showSnackBar(Context& context, SnackBar bar) {
    SnackBarHost::of(context).show(std::move(bar));
}

void hideSnackBar(Context& context) {
    SnackBarHost::of(context).hide();
}

} // namespace quarn
