#pragma once

#include <QJsonValue>
#include <QStringList>

namespace quarn::stand_in {

/// A file of tools/stand_in/data, which is compiled in. Throws when there is none of this name.
QByteArray dataFile(const QString& name);

/// The names of the files in a folder of the data, sorted.
QStringList dataFilesIn(const QString& folder);

/// A JSON file of the data, in which three kinds of text are replaced:
///  - "@day+3 08:30", "@day-14" and "@now-90" (minutes) by that moment in UTC, counted in Vienna;
///  - "@picture stop" by the image record of data/pictures/stop.svg on the server at `baseUrl`;
///  - given a `baseUrl`, which ends in a slash, "@base/" anywhere in a text by that address.
QJsonValue dataJson(const QString& name, const QString& baseUrl = {});

} // namespace quarn::stand_in
