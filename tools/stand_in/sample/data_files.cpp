/*
 * Reads the compiled-in data and fills in the texts that depend on the time or the server's
 * address. `dataJson` parses a file first and then walks its values, with `expand` and
 * `expandEach` calling each other down to the texts. No result is kept between calls, so moments
 * are counted from the time of each call.
 */
#include "tools/stand_in/sample/data_files.h"

#include "tools/stand_in/http/json_path.h"
#include "tools/stand_in/sample/dates.h"
#include "tools/stand_in/sample/pictures.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace quarn::stand_in {
namespace {

QString resourcePath(const QString& name) {
    return ":/stand_in/" + name;
}

QJsonValue expandText(const QString& text, const QString& baseUrl) {
    const QString head = text.section(' ', 0, 0);
    const QString rest = text.section(' ', 1);
    if (head == "@picture")
        return pictureRecord(rest, baseUrl);
    // For "@day+3 08:30" the number is "+3"; "@day" alone gives 0 and an invalid time, hence today
    // at midnight.
    if (head.startsWith("@day"))
        return isoText(dayFromToday(head.mid(4).toInt(), QTime::fromString(rest, "HH:mm")));
    // "@now-90" adds 60 × -90 = -5400 seconds.
    if (head.startsWith("@now"))
        return isoText(now().addSecs(60 * head.mid(4).toLongLong()));
    return baseUrl.isEmpty() ? text : QString(text).replace("@base/", baseUrl);
}

template <class Container>
Container expandEach(Container container, const QString& baseUrl);

QJsonValue expand(const QJsonValue& value, const QString& baseUrl) {
    switch (value.type()) {
    case QJsonValue::String: return expandText(value.toString(), baseUrl);
    case QJsonValue::Array: return expandEach(value.toArray(), baseUrl);
    case QJsonValue::Object: return expandEach(value.toObject(), baseUrl);
    default: return value;
    }
}

template <class Container>
Container expandEach(Container container, const QString& baseUrl) {
    // Assigning through the reference changes the local copy; the keys of an object stay as they
    // are.
    for (QJsonValueRef element : container)
        element = expand(element, baseUrl);
    return container;
}

} // namespace

QByteArray dataFile(const QString& name) {
    QFile file(resourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The stand-in has no data file " + name.toStdString());
    return file.readAll();
}

QStringList dataFilesIn(const QString& folder) {
    // A folder that does not exist gives an empty list, not an exception.
    return QDir(resourcePath(folder)).entryList(QDir::Files, QDir::Name);
}

QJsonValue dataJson(const QString& name, const QString& baseUrl) {
    const QJsonValue value = parseJson(dataFile(name));
    if (value.isUndefined())
        throw std::runtime_error("The data file " + name.toStdString() + " is not valid JSON");
    return expand(value, baseUrl);
}

} // namespace quarn::stand_in
