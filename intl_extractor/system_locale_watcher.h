#pragma once

#include <QObject>

#include <functional>

namespace quarn {

/// Calls back when the application is told that the system's locale has changed.
class SystemLocaleWatcher : public QObject {
public:
    explicit SystemLocaleWatcher(std::function<void()> onChange);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    std::function<void()> m_onChange;
};

} // namespace quarn
