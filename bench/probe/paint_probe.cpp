// Preloaded into a Qt program, prints "painted" once a window has been painted that shows the text
// in PROBE_AWAITS, or anything if that is empty. It reads the window as a screen reader does.

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

bool shows(QAccessibleInterface* part, const QString& text) {
    if (!part)
        return false;
    for (int child = 0, count = part->childCount(); child < count; ++child) {
        if (shows(part->child(child), text))
            return true;
    }
    return part->text(QAccessible::Name).contains(text);
}

class PaintProbe : public QObject {
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, target, [this, target] { look(target); });
        return false;
    }

    void look(QObject* widget) {
        if (m_done)
            return;
        m_done =
            m_awaited.isEmpty() || shows(QAccessible::queryAccessibleInterface(widget), m_awaited);
        if (m_done) {
            qApp->removeEventFilter(this);
            std::puts("painted");
            std::fflush(stdout);
        }
    }

    QString m_awaited = qEnvironmentVariable("PROBE_AWAITS");
    bool m_done = false;
};

void install() {
    auto* const probe = new PaintProbe;
    probe->setParent(qApp);
    qApp->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
