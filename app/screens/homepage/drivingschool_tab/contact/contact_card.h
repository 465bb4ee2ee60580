#pragma once

#include "app/geo/position.h"
#include "app/models/records/fwd.h"
#include "app/screens/homepage/drivingschool_tab/contact/opening_hours.h"

#include <QColor>

namespace quarn {

/// How to reach a business. Whatever is not known is empty.
struct ContactCard {
    QString displayName;
    QString name;
    QColor brandColor;
    QString logoUrl;
    QString phone;
    QString whatsApp;
    QString mail;
    QString website;
    QString facebook;
    QString instagram;
    QString youtube;
    QString snapchat;
    std::optional<LatLng> position;
    /// Three lines: name, street and town.
    QString address;
    QString mapQuery;
    QList<OpeningHours> openingHours;

    static ContactCard ofSchool(const V2DrivingSchool& school);
    static ContactCard ofMaker();
};

} // namespace quarn
