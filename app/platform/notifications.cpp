/*
 * Shows one message at a time through a tray icon made for it. A new message replaces the icon of
 * the one before. The icon goes when its time runs out or when `dismiss` names the latest tag.
 */
#include "app/platform/notifications.h"

#include "core/clock.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

namespace quarn {
namespace {

constexpr Milliseconds kShownFor{10'000};

/// The system takes messages only from an icon in its tray, so there is one while a message shows.
class TrayNotifications : public LocalNotifications {
public:
    void show(const QString& tag, const QString& title, const QString& text) override {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        m_tag = tag;
        m_icon = std::make_unique<QSystemTrayIcon>(icon);
        m_icon->show();
        m_icon->showMessage(title, text, QSystemTrayIcon::Information, int(kShownFor.count()));
        m_expiry = Clock::current().after(kShownFor, [this] { m_icon.reset(); });
    }

    void dismiss(const QString& tag) override {
        // An older tag is ignored, as its icon has already been replaced. After expiry the tag
        // still matches, and resetting the empty pointer does nothing.
        if (tag == m_tag)
            m_icon.reset();
    }

private:
    QString m_tag;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    Timer m_expiry;
};

} // namespace

std::unique_ptr<LocalNotifications> createSystemNotifications() {
    return std::make_unique<TrayNotifications>();
}

} // namespace quarn
