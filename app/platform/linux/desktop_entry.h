#pragma once

#include "app/platform/system_services.h"

namespace quarn {

/// Binds a scheme through the entry "vumbel.desktop" among the user's applications. It writes
/// nothing outside $XDG_DATA_HOME, so a throw-away profile leaves no trace.
class DesktopEntryRegistry : public UrlSchemeRegistry {
public:
    DesktopEntryRegistry(QString applicationsDirectory, QString program, QString icon);

    void registerScheme(const QString& scheme) override;

private:
    QString m_directory;
    QString m_program;
    QString m_icon;
};

} // namespace quarn
