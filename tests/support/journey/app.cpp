/*
 * Links a folder of assets for the chosen edition and settings, runs the application on it in this
 * process, and takes it down so that another run can follow. `edition` and `settings` are read at
 * each start, so a change takes effect with the next one. The stores are reached through the
 * navigator, so what uses them works only while one is attached.
 */
#include "tests/support/journey/app.h"

#include "app/main.h"
#include "app/navigator/app_navigator.h"
#include "app/quarn_app.h"
#include "app/screens/homepage/first_run_hints.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/preferences/preference.h"
#include "tests/support/profile.h"
#include "tests/support/waiting.h"
#include "ui/pictures/image_cache.h"

#include <QDir>
#include <QTemporaryDir>

namespace quarn::test {
namespace {

void write(const QString& path, const QString& text) {
    if (!writeFileAtomically(path, text.toUtf8()))
        throw std::runtime_error("Could not write " + path.toStdString());
}

} // namespace

App::App(ManualClock& clock, StandIn& backend, FakePlatform& platform)
    : Driver(window, clock),
      m_backend(backend),
      m_platform(platform),
      m_bundledAssets(assetDirectory()) {
    // The paths are appended as they are, so `backend.url()` has to end in a slash.
    settings = {{"BASE_URL", backend.url()},
                {"TILE_URL", backend.url() + "tiles/"},
                {"PARTNER_APP_URL", backend.url() + "partner"},
                {"CLOUD_IDENTITY_URL", backend.url() + "cloud/"},
                {"CLOUD_TOKEN_URL", backend.url() + "cloud/"},
                {"GOOGLE_AUTH_URL", backend.url() + "cloud/google"},
                {"GOOGLE_TOKEN_URL", backend.url() + "cloud/google"}};
    window.resize(1280, 720);
    window.show();
    window.activateWindow();
}

App::~App() {
    // Quits while the test's assets are still set, then hands back the directory found at
    // construction.
    quit();
    setAssetDirectory(m_bundledAssets);
}

App& App::placeMarker(const QString& name) {
    write(applicationSupportPath(name), "");
    return *this;
}

App& App::storeSecret(const QString& key, const QString& value) {
    Profile::current().secrets[key] = value;
    return *this;
}

/// The bundle's assets, with this test's edition and settings in place of the built ones.
void App::assembleAssets() {
    // One for the whole process, because Qt opens a font's file again whenever it needs a new size.
    static const QTemporaryDir assets;
    // The folder outlives a start, and QFile::link does not replace an existing name, so without
    // this a second start would keep the first one's edition, and emptied settings would leave the
    // old file.
    QFile::remove(assets.filePath("flavor"));
    QFile::remove(assets.filePath(".env"));
    for (const QFileInfo& entry :
         QDir(m_bundledAssets).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() != "flavor")
            QFile::link(entry.filePath(), assets.filePath(entry.fileName()));
    }
    QFile::link(QUARN_EDITIONS_DIR "/" + flavorName(edition), assets.filePath("flavor"));
    QString lines;
    for (const auto& [key, value] : settings.asKeyValueRange())
        lines += key + '=' + value + '\n';
    if (!lines.isEmpty())
        write(assets.filePath(".env"), lines);
    setAssetDirectory(assets.path());
}

App& App::start() {
    assembleAssets();
    await(runApplication(window, m_platform.platform, edition));
    waitUntil([this] { return !texts().isEmpty(); }, "the first page");
    // No stores can be reached without a navigator, so neither the hints nor `onStarted` get their
    // turn.
    if (!AppNavigator::isAttached())
        return *this;
    if (!showsFirstRunHints)
        skipFirstRunHints();
    if (onStarted)
        onStarted();
    return *this;
}

App& App::signIn(const QString& account) {
    if (!AppNavigator::isAttached())
        start().waitForAnswers();
    api().signIn(m_backend.token(account));
    AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
    const auto isHome = [] {
        return AppNavigator::navigator().routes().front()->settings().name ==
               routeName(NavigationRoute::home);
    };
    waitUntil(isHome, "the home shell");
    return waitForAnswers();
}

// With three requests pending and two answers held, this is true until one more request ends.
// Without the held ones in the comparison, a test that holds an answer would wait for it in vain.
// The navigator is checked first because `api()` needs it.
bool App::awaitsAnswers() const {
    return AppNavigator::isAttached() &&
           api().backend().http().pendingRequests() > m_backend.server().heldAnswers();
}

App& App::waitForAnswers() {
    waitUntil([this] { return !awaitsAnswers(); }, "the backend's answers").settle();
    return *this;
}

void App::skipFirstRunHints() {
    api().listen(&api(), [&api = api()] {
        // While the catalogues are still empty there is no choice to store.
        if (!api.questionCatalogs().isEmpty()) {
            launch(StringPreference("dialog_selected_question_catalog", PreferenceKind::setting)
                       .set(questionCatalogKey(api.questionCatalogs())));
        }
    });
}

App& App::startPaired() {
    return placeMarker("exam").storeSecret("exam_code", m_backend.examComputerToken()).start();
}

App& App::quit() {
    window.setContent({});
    settle();
    // Goes through a copy of the list, because deleting a child removes it from the window's own.
    for (QObject* child : QObjectList(window.children())) {
        if (dynamic_cast<QuarnApp*>(child))
            delete child;
    }
    // A test may quit before the destructor does so again, so `instance()` has to give a new
    // object after this.
    delete &ImageCacheManager::instance();
    processEvents();
    Profile::current().restart();
    return *this;
}

App& App::open(Element page) {
    AppNavigator::navigator().push(std::move(page));
    settle();
    return *this;
}

Stores& App::stores() const {
    return AppNavigator::context().of<Stores>();
}

} // namespace quarn::test
