#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace quarn::stand_in {

/// Any JSON value; undefined when the text is not JSON.
QJsonValue parseJson(const QByteArray& text);
QByteArray jsonText(const QJsonValue& value);

/// The value at a path of keys and indexes, such as "answers/0/correct"; undefined when there is
/// none. A negative index counts from the end, and the empty path names `root` itself.
QJsonValue valueAt(const QJsonValue& root, const QString& path);

/// A copy of `root` that holds `value` at the path. An undefined value removes what is there.
QJsonValue withValueAt(const QJsonValue& root, const QString& path, const QJsonValue& value);

/// A copy of `object` in which the keys of `changes` are added or replaced.
QJsonObject merged(QJsonObject object, const QJsonObject& changes);

/// The position of the first object whose `key` holds `value`, or -1.
qsizetype indexWhere(const QJsonArray& objects, const QString& key, const QJsonValue& value);

} // namespace quarn::stand_in
