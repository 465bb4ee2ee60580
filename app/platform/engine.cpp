#include "app/platform/engine.h"

#include "core/held_for_file.h"
#include "core/log.h"
#include "core/paths.h"

#include <QDir>
#include <QVBoxLayout>

#include <utility>

using namespace quarn;

QuarnEngine::ToolkitArguments::ToolkitArguments(const QByteArrayList& options)
    : texts(QByteArrayList{"vumbel"} + options), count(static_cast<int>(texts.size())) {
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
}

QuarnEngine::QuarnEngine(const QString& dataDirectory, ApplicationFactory createApplication)
    : m_dataDirectory(QDir::fromNativeSeparators(dataDirectory)),
      m_createApplication(std::move(createApplication)),
      m_toolkitArguments(prepareToolkit(m_dataDirectory)),
      m_toolkit(m_toolkitArguments.count, m_toolkitArguments.pointers.data()),
      m_view(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_services(createSystemServices(m_dataDirectory)) {
    QCoreApplication::setOrganizationName("Vumbel");
    QCoreApplication::setApplicationName("Vumbel");
    setModuleDirectory(m_dataDirectory);
    setAssetDirectory(m_dataDirectory + "/assets");
}

QuarnEngine::~QuarnEngine() {
    // What a full disk refused may fit now; afterwards it is gone.
    if (const auto refused = writeAllHeld(); !refused.empty())
        logError(
            QString("%1 files refused what memory held for them at the end").arg(refused.size()));
    // What waits for deletion may still refer to the application or the platform.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QuarnEngine::setWindowFrame(std::unique_ptr<WindowFrame> frame) {
    m_frame = std::move(frame);
    post([this] { startApplication(); });
}

void QuarnEngine::startApplication() {
    m_platform.emplace(Platform{.windowFrame = *m_frame,
                                .deepLinks = m_deepLinks,
                                .urlSchemes = *m_services.urlSchemes,
                                .keepAwake = *m_services.keepAwake,
                                .userSession = *m_services.userSession,
                                .darkMode = *m_services.darkMode,
                                .camera = *m_camera,
                                .fileDialogs = *m_fileDialogs,
                                .opener = *m_opener,
                                .push = m_push,
                                .notifications = *m_notifications,
                                .audio = *m_audio,
                                .positions = *m_positions,
                                .accessibility = m_services.accessibility});
    m_root = m_createApplication(*m_platform);
    // The root forgets its focus when it moves into the view.
    QWidget* focus = m_root->focusWidget() ? m_root->focusWidget() : m_root.get();

    // The window decides the size, never the content.
    m_root->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(&m_view);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_root.get());
    m_root->show();
    focus->setFocus();
}

void QuarnEngine::forceRedraw() {
    post([this] {
        // Nothing paints inside a hidden window. Painting aside once loads fonts and pictures, so
        // that the window is filled as soon as it appears. A view that is its own window needs no
        // such help, and is not yet visible here.
        if (m_view.isVisible())
            m_view.grab();
        if (const auto callback = std::exchange(m_onFrame, nullptr))
            callback();
    });
}

void QuarnEngine::post(std::function<void()> work) {
    QMetaObject::invokeMethod(&m_view, std::move(work), Qt::QueuedConnection);
}
