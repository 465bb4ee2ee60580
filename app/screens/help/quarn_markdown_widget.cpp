/*
 * Renders help markdown and decides what each embedded link becomes. The text is prepared and
 * parsed once when the state starts, and builds reuse the resulting tree. The view hands every
 * picture link to one callback, which looks at the scheme first and then at the file ending to
 * choose a live card, an article row, a video row or a picture. Live cards arrive the same way,
 * since the preparation has turned their tags into picture links.
 */
#include "app/screens/help/quarn_markdown_widget.h"

#include "app/learning/question_calculator.h"
#include "app/models/records/learning_resources.h"
#include "app/models/records/profile.h"
#include "app/navigator/store_access.h"
#include "app/provider/api_provider.h"
#include "app/provider/help.h"
#include "app/screens/help/help_article_detail_screen.h"
#include "app/screens/help/markdown_source.h"
#include "app/screens/homepage/learning_tab/grade_cards.h"
#include "app/widgets/pictures/desktop_fullscreen_image_view.h"
#include "app/widgets/video/video_screen.h"
#include "intl_extractor/intl.h"
#include "ui/controls/card.h"
#include "ui/controls/list_tile.h"
#include "ui/kit.h"
#include "ui/markdown/markdown_tree.h"
#include "ui/markdown/markdown_view.h"
#include "ui/pictures/picture_source.h"
#include "ui/pictures/simple_network_image.h"

#include <QUrlQuery>

namespace quarn {
namespace {

struct QuarnCustomMarkdownWidget {
    QString content;

    Element build(Context& context) const {
        // The type is whatever stands before the first comma, so "grade_card, x" and "grade_card"
        // give the same card. An unknown type is shown as text rather than dropped.
        const QString type = content.section(',', 0, 0).trimmed();
        if (type == "grade_card")
            return GradeCards{context.watch<ApiProvider>().questionCalculator().allQuestions()};
        if (type == "learning_algo_time")
            return LearningAlgoTime{};
        return Text{.text = "Unsupported content type: " + type, .align = TextAlign::center};
    }
};

Element notice(const QString& text) {
    return Box{
        .color = withOpacity(Colors::red, 0.1), .radii = 12, .padding = 16, .child = Text{text}};
}

Element articleLink(const QUrl& link, Context& context) {
    const QString id = QString(link.host() + link.path()).remove(".md");
    const HelpArticle* const article = storeOf<HelpStore>(context).findArticle(id);
    const ApiProvider& api = context.watch<ApiProvider>();
    const bool isSignedIn = api.student() || api.isEmployee();
    // Must come first, as the checks below read the article.
    if (!article)
        return notice(intl("Verlinkter Artikel nicht gefunden"));
    // An article can be open to both kinds of reader. The notice names the state the reader would
    // have to be in.
    if (isSignedIn && !article->views.contains(HelpArticleViewType::signedIn))
        return notice(intl("Du musst abgemeldet sein um diesen Artikel zu sehen"));
    if (!isSignedIn && !article->views.contains(HelpArticleViewType::signedOut))
        return notice(intl("Du musst angemeldet sein um diesen Artikel zu sehen"));

    ListTile tile = helpArticleTile(*article);
    tile.trailing = Icons::chevronRight;
    // Replaces the current article, so following links from one to the next does not pile up
    // pages.
    tile.onTap = [&context, article] {
        context.navigator().pushReplacement({HelpArticleDetailScreen{*article}});
    };
    return Card{.radii = 12, .child = tile};
}

Element videoTile(const QString& link, const QString& title, Context& context) {
    // The link says nothing about the video's size, so a 16:9 format is assumed.
    const VideoScreen page{title, V2Video{.id = "0", .url = link, .width = 1920, .height = 1080}};
    return Card{.radii = 8,
                .child = ListTile{
                    .leading = Icons::videocam,
                    .title = title,
                    .onTap = [&context, page] { context.navigator().push(FadePageRoute(page)); },
                    .radii = 8}};
}

// Reads display options from the link's query: width, height, clickable and align. With
// "a.png?width=200&align=left" the picture is loaded from "a.png", 200 wide and at the left.
Element picture(const QUrl& link, const QString& label, Context& context) {
    const QUrlQuery query(link);
    // A missing or unreadable number converts to 0 and so counts as not given. The same goes for
    // values below 1 or from 10000 up.
    const auto length = [&](const char* name) {
        const double value = query.queryItemValue(name).toDouble();
        return value >= 1 && value < 10'000 ? std::optional(value) : std::nullopt;
    };
    const bool isAsset = link.scheme() == "assets";
    const QString source = isAsset ? link.host() + link.path()
                                   : link.adjusted(QUrl::RemoveQuery).toString(QUrl::FullyEncoded);
    // The tag derives from the source, and the small picture below uses the same one, which lets
    // the two be joined in the transition.
    const DesktopFullscreenImageView fullSize{.url = source,
                                              .heroTag = QString::number(qHash(source)),
                                              .title = label,
                                              .isAsset = isAsset};
    Element shown =
        Hero{fullSize.heroTag,
             Clip{.radii = 8,
                  .child = SimpleNetworkImage{.url = source,
                                              .width = length("width"),
                                              .height = length("height"),
                                              .sourceOf = isAsset ? PictureSource::asset
                                                                  : PictureSource::network,
                                              .label = label}}};
    // Pictures can be enlarged unless the link says "false", in upper or lower case.
    if (query.queryItemValue("clickable").toLower() != "false") {
        shown = Pressable{
            .onTap = [&context, fullSize] { context.navigator().push(FadePageRoute(fullSize)); },
            .radii = 8,
            .tooltip = intl("Vergrößern"),
            .child = shown};
    }
    const QString align = query.queryItemValue("align").toLower();
    // Anything other than left or right, a missing value included, centres the picture.
    return Padding{{0, 16},
                   Row{{.main = align == "left"    ? Main::start
                                : align == "right" ? Main::end
                                                   : Main::center},
                       shown}};
}

class QuarnMarkdownWidgetState : public State<QuarnMarkdownWidget> {
    void init() override {
        // The number of days is filled in as text here, before parsing, so it stays as it was when
        // the widget appeared.
        const QString days = LearningAlgoTime::daysText(of<ApiProvider>());
        m_document = std::make_shared<MarkdownBlock>(
            parseMarkdown(prepareMarkdown(props().data, {{"learning_algo_time", days}})));
    }

    Element build() override {
        // The builder runs later than this callback, which is why it copies the text and the
        // label. It also gives each embedded element a context of its own.
        const auto embedded = [](const QString& text, const QString& label) -> Element {
            return Builder{[=](Context& context) -> Element {
                const QUrl link(text);
                // The product's own schemes are tested before the file ending, so a help link is
                // never taken for a video. The path comes back decoded, which undoes the encoding
                // made in prepareMarkdown.
                if (link.scheme() == kWidgetScheme)
                    return QuarnCustomMarkdownWidget{link.path()};
                if (link.scheme() == "help")
                    return articleLink(link, context);
                return link.path().endsWith(".mp4", Qt::CaseInsensitive)
                           ? videoTile(text, label, context)
                           : picture(link, label, context);
            }};
        };
        const Element body = MaxWidth{Padding{16, MarkdownView{m_document, embedded}}};
        // Without scrolling the body takes its full height, for use inside a page that scrolls
        // itself.
        return props().scrollable ? Element(ScrollView{.child = body}) : body;
    }

    std::shared_ptr<const MarkdownBlock> m_document;
};

} // namespace

StatePtr QuarnMarkdownWidget::createState() const {
    return std::make_unique<QuarnMarkdownWidgetState>();
}

} // namespace quarn
