/*
 * Lets a person draw a signature on white paper and hands it over as a PNG. The two public screens
 * only fill a DrawingPage with their ink, labels and prompt; one state class runs both. Drags go
 * into m_drawing, which build() watches, so a change to the strokes also updates the tools, the
 * finish button and the guard against leaving. The finish button and the prompt both end in
 * save(), which closes the page and then calls the owner.
 */
#include "app/widgets/signature/signature_screen.h"

#include "app/widgets/dialogs/native_dialog.h"
#include "app/widgets/page/basic_layout.h"
#include "app/widgets/page/simple_app_bar.h"
#include "app/widgets/signature/drawing.h"
#include "core/changes.h"
#include "intl_extractor/intl.h"
#include "ui/controls/buttons.h"
#include "ui/kit.h"

namespace quarn {
namespace {

const QColor kDisabledGrey(0x9E, 0x9E, 0x9E);

/// What the two pages have in common.
struct DrawingPage {
    QString title;
    SignatureCallback onSave;
    QColor ink;
    // Applies to the page that sets no width of its own; the legacy one sets 2.
    double strokeWidth = 3;
    QString finishLabel;
    IconData finishIcon;
    QString undoTooltip;
    /// By default the theme's.
    QColor toolColor;
    /// Without its options.
    NativeDialog leavePrompt;

    StatePtr createState() const;
};

class DrawingPageState : public State<DrawingPage> {
    // Ink and width come from the props, so the drawing is made here and not with the state. It
    // must exist before the first build, since build() and the pointer handlers dereference it
    // without a test.
    void init() override { m_drawing.emplace(props().ink, props().strokeWidth); }

    Element build() override {
        // The paper opens blank; strokes cleared or undone leave it as it was.
        const Changes changes = Changes::between(Drawing::Strokes(), watch(*m_drawing).strokes());
        // False again after everything has been undone or cleared: the finish button is then
        // disabled and the page can be left without a question.
        const bool isDrawn = changes.any();
        const Element page = Scaffold{
            .appBar = SimpleAppBar{.title = Text{props().title}, .backgroundColor = Colors::white},
            // The tools stand above the paper, never over it, where ink would be hidden; the
            // page itself ends above the button.
            .body = Column{{.cross = Cross::stretch},
                           Padding{{16, 8, 16, 8}, Align{Alignment::centerRight, tools()}},
                           Expanded{surface()}},
            .floatingButton = FloatingButton{.icon = props().finishIcon,
                                             .label = props().finishLabel,
                                             .onTap = [this] { save(); },
                                             .enabled = isDrawn},
            .color = Colors::white,
        };
        return PopScope{
            .canPop = !isDrawn, .onBlocked = [this] { askBeforeLeaving(); }, .child = page};
    }

    Element surface() {
        // The size of the paper is known only while painting, so it is noted here for save().
        const auto paint = [this](QPainter& painter, QSizeF size) {
            // A window that shrinks must not cut off what has been drawn.
            m_area = m_area.expandedTo(size.toSize());
            m_drawing->paint(painter);
        };
        return Semantics{
            {.role = Role::image, .name = intl("Unterschrift")},
            Gestures{
                .dragsAtOnce = true,
                .onDragStart =
                    [this](const PointerEvent& at) { m_drawing->beginStroke(at.position); },
                .onDragUpdate =
                    [this](const PointerEvent& at) { m_drawing->extendStroke(at.position); },
                .cursor = Qt::CrossCursor,
                .child = Clip{.child = CustomPaint{.painter = paint}},
            },
        };
    }

    Element tools() {
        // An invalid QColor means that the page chose no tool colour. Fill and foreground are then
        // taken from the theme as a pair; for a chosen colour the foreground is worked out from
        // the fill.
        const QColor color =
            props().toolColor.isValid() ? props().toolColor : colors().primaryFixedDim;
        // White would hardly show on these pale fills.
        const QColor foreground =
            props().toolColor.isValid() ? readableOn(color) : colors().onPrimaryFixed;
        const auto tool = [&](IconData icon, const QString& tooltip, bool enabled,
                              void (Drawing::*action)()) {
            // The tap comes after tools() has returned, so it captures `this` and the member
            // pointer by value and none of the locals.
            return FloatingButton{.icon = icon,
                                  .tooltip = tooltip,
                                  .onTap = [this, action] { std::invoke(action, *m_drawing); },
                                  .enabled = enabled,
                                  .color = enabled ? color : kDisabledGrey,
                                  .foreground = enabled ? foreground : Colors::white,
                                  .compact = true};
        };
        Elements all{
            tool(Icons::undo, props().undoTooltip, m_drawing->canUndo(), &Drawing::undo),
            tool(Icons::redo, intl("Wiederholen"), m_drawing->canRedo(), &Drawing::redo),
            tool(Icons::clear, intl("Löschen"), true, &Drawing::clear),
        };
        return Row{{.spacing = 4}, std::move(all)};
    }

    void askBeforeLeaving() {
        // A copy, because the answers call into this state and so cannot be part of the props.
        NativeDialog prompt = props().leavePrompt;
        prompt.options = {{intl("Speichern"), [this] { save(); }},
                          {intl("Verwerfen"), [this] { route().close(); }, true}};
        showNativeDialog(*this, prompt);
    }

    void save() {
        // Finish button and prompt can both get here. Once the route is closed, a further call
        // stops at this point, so the owner gets the drawing once.
        if (!route().isOpen())
            return;
        const QByteArray png = m_drawing->toPng(m_area);
        // If there is no PNG to hand over, the page stays open and the strokes are kept.
        if (png.isEmpty())
            return;
        // Closing the route can end this state and its props, so the callback is copied first and
        // only locals are used after close().
        const SignatureCallback onSave = props().onSave;
        route().close();
        onSave(png);
    }

    std::optional<Drawing> m_drawing;
    // The greatest width and height painted so far, each taken by itself: 800 x 400 followed by
    // 600 x 500 gives 800 x 500. It begins as Qt's invalid size of -1 x -1, which the first paint
    // replaces.
    QSize m_area;
};

StatePtr DrawingPage::createState() const {
    return std::make_unique<DrawingPageState>();
}

/// The paper is white in every theme, so all on it takes the light one.
Element onPaper(DrawingPage page) {
    return BasicLayout{Brightness::light, std::move(page)};
}

} // namespace

Element SignatureScreen::build(Context&) const {
    return onPaper({
        .title = title,
        .onSave = onSave,
        .ink = argb(0xFF0000FF),
        .finishLabel = intl("Fertig"),
        .finishIcon = Icons::done,
        .undoTooltip = intl("Rückgänig machen"),
        .leavePrompt = {.kind = MessageKind::question,
                        .icon = Icons::edit,
                        .title = intl("Möchtest du diese Unterschrift speichern?")},
    });
}

Element SignatureScreenLegacy::build(Context&) const {
    return onPaper({
        .title = title,
        .onSave = onSave,
        .ink = Colors::black,
        .strokeWidth = 2,
        .finishLabel = intl("Speichern"),
        .finishIcon = Icons::save,
        .undoTooltip = intl("Rückgängig machen"),
        .toolColor = argb(0xFFFF8A65),
        .leavePrompt = {.kind = MessageKind::question,
                        .title = intl("Speichern"),
                        .message =
                            intl("Möchtest du zurück ohne diese Unterschrift zu speichern?")},
    });
}

} // namespace quarn
