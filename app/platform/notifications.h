#pragma once

#include "core/task.h"

#include <QMap>
#include <QString>

namespace quarn {

/// The source of push messages. This one is the desktop's: no service delivers to a desktop, so it
/// has no token, nothing to ask permission for, and stays silent.
class PushMessaging {
public:
    enum class Arrival { foreground, background, opened };
    using Data = QMap<QString, QString>;

    virtual ~PushMessaging() = default;

    /// What the backend addresses this device by.
    virtual Task<std::optional<QString>> token() { return readyTask(std::optional<QString>()); }
    /// True while the permission to notify is neither granted nor denied for good.
    virtual bool needsPermission() const { return false; }
    virtual Task<> requestPermission() { return readyTask(); }

    std::function<void(Arrival, const Data&)> onMessage;
};

/// The system's notification area.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// `tag` names the notification for `dismiss`.
    virtual void show(const QString& tag, const QString& title, const QString& text) = 0;
    virtual void dismiss(const QString& tag) = 0;
};

std::unique_ptr<LocalNotifications> createSystemNotifications();

} // namespace quarn
