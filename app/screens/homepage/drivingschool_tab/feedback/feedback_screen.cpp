/*
 * Builds the full-page form that asks for stars, ready-made complaints and a note, and posts them
 * to the backend. The state collects the answer in three fields: the stars go through `setState`,
 * the chips through `toggle`, and the text controller holds the note. `submit` packs the three
 * into one post, starts `sendFeedback` on the provider and closes the page without waiting for the
 * reply. A failure therefore shows up as an error dialog after the page has closed.
 */
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_screen.h"

#include "app/models/records/feedback.h"
#include "app/provider/api_provider.h"
#include "app/provider/flavors.h"
#include "app/screens/homepage/drivingschool_tab/feedback/feedback_dialog.h"
#include "app/widgets/dialogs/error_dialog.h"
#include "app/widgets/page/base_wave_screen.h"
#include "core/log.h"
#include "core/version.h"
#include "intl_extractor/intl.h"
#include "ui/controls/simple_blocks.h"
#include "ui/controls/simple_button.h"
#include "ui/controls/star_rating.h"
#include "ui/controls/text_field.h"
#include "ui/kit.h"

namespace quarn {
namespace {

constexpr double kWaveHeight = 220;
constexpr int kBestRating = 5;

/// Runs on when the page is gone.
Task<> sendFeedback(ApiProvider& api, V2FeedbackPost post) {
    // `post` is taken by value, so the coroutine's frame owns the answer and needs nothing from
    // the page's state. `api` is only a reference and has to outlive the request. The exception is
    // caught here because nobody awaits this task.
    try {
        co_await api.postAppFeedback(post);
    } catch (const std::exception& failure) {
        DialogExtension::handle(failure);
    }
}

Element heading() {
    const QString title = F::appFlavor() == Flavor::quarn ? intl("Wie gefällt dir Quarn?")
                                                          : intl("Wie gefällt dir unsere App?");
    // With 220 for the wave this gives at least 148. Together with the form's top padding of 64
    // the heading ends at 212, and the spacing of 16 puts the stars at 228, just past the wave's
    // height. It is a minimum: a title that wraps pushes the form down.
    return Constrained{.minHeight = kWaveHeight - 72,
                       .child = Column{
                           {.spacing = 4},
                           Text{title, TextStyle::headlineMedium.bold().withColor(Colors::white),
                                TextAlign::center},
                           Text{intl("Wir sind um deine Zufriedenheit bemüht"),
                                TextStyle::bodyLarge.withColor(Colors::white), TextAlign::center},
                       }};
}

class FeedbackScreenState : public State<FeedbackScreen> {
    // Opening the page counts as having been asked, even if nothing is sent.
    void init() override { postFeedbackAppeared(of<ApiProvider>()); }

    Element build() override {
        const Column form{
            {.spacing = 16},
            heading(),
            Center{StarRating{.size = 40,
                              .rating = m_rating,
                              .onChanged = [this](int rating) { setState(m_rating, rating); }}},
            Text{intl("Was können wir verbessern?"), TextStyle::titleMedium, TextAlign::center},
            Wrap{{.spacing = 8, .runSpacing = 8, .main = Main::center}, chips()},
            TextField{.controller = &m_note,
                      .hint = intl("Beschreibe deinen Vorschlag / deine neue Funktion"),
                      .look = {.kind = FieldKind::filled, .radii = 16},
                      .minLines = 3,
                      .maxLines = 3,
                      .maxLength = 500},
            SimpleButton{.label = intl("Absenden"), .onTap = [this] { submit(); }},
            Text{intl("Wird garantiert nicht veröffentlicht"),
                 {.color = theme().legible(argb(0xFF848484))},
                 TextAlign::center},
        };
        return BaseWaveScreen{kWaveHeight, Padding{{16, 64, 16, 24}, MaxWidth{form, 512}}};
    }

    Elements chips() {
        // The choices come from the backend's category "negative". Watching the provider lets the
        // chips appear once the categories have loaded; until then, or without such a category,
        // the row stays empty.
        const auto negative = watch<ApiProvider>().feedbackOptionCategories().firstWhere(
            [](const auto& category) { return category->category == "negative"; });
        if (!negative)
            return {};
        return each(negative->feedbackOptions, [this](const Ref<V2FeedbackOption>& option) {
            const bool isSelected = m_options.contains(option->option);
            // The backend's `option` value identifies the choice in `m_options` and in the post,
            // while `designation` is only the text shown. The tap handler holds its own `Ref` to
            // the option.
            return SimpleBadge{.label = option->designation,
                               .foreground = isSelected ? colors().onPrimary : colors().primary,
                               .borderColor = colors().primary,
                               .filled = isSelected,
                               .padding = {12, 6},
                               .onTap = [this, option] { toggle(option->option); }};
        });
    }

    void toggle(const QString& option) {
        // `removeOne` returns false if the option wasn't chosen, and only then is it added. An
        // option chosen again goes to the end: tapping A, B, A, A leaves B, A.
        if (!m_options.removeOne(option))
            m_options.append(option);
        // The list was changed in place and not through `setState`, so the chips need this to show
        // their new look.
        rebuild();
    }

    void submit() {
        logDebug("Sending feedback on version " + applicationVersion());
        ApiProvider& api = of<ApiProvider>();
        // The post copies rating, note and options before the page closes. Passing `&api` ties the
        // task to the provider instead of to this page.
        launch(&api, sendFeedback(api, {.rating = m_rating,
                                        .userNote = m_note.text(),
                                        .feedbackOptions = m_options}));
        route().close();
    }

    int m_rating = kBestRating;
    /// In the order in which they were chosen.
    QStringList m_options;
    TextController m_note;
};

} // namespace

StatePtr FeedbackScreen::createState() const {
    return std::make_unique<FeedbackScreenState>();
}

} // namespace quarn
