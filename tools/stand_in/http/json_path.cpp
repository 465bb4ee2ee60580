/*
 * Reads, writes and edits JSON values by path. Values are never changed in place: withValueAt and
 * merged return altered copies. A missing step, a failed parse and a path that leads nowhere all
 * show as an undefined value, so callers can chain lookups without checks.
 */
#include "tools/stand_in/http/json_path.h"

#include <QJsonDocument>

namespace quarn::stand_in {
namespace {

qsizetype indexIn(const QJsonArray& array, const QString& step) {
    bool isNumber = false;
    const qsizetype index = step.toLongLong(&isNumber);
    if (!isNumber)
        return -1;
    // In an array of 3, "-1" means 2. A result that is still negative, as for "-4" or a step that
    // is no number, lies outside the array.
    return index < 0 ? array.size() + index : index;
}

} // namespace

// QJsonDocument knows only objects and arrays at the top, hence the array around the value.
QJsonValue parseJson(const QByteArray& text) {
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    // Text with two values, such as "1,2", and empty text also fail here, since exactly one
    // element must result.
    return wrapped.size() == 1 ? wrapped.first() : QJsonValue(QJsonValue::Undefined);
}

QByteArray jsonText(const QJsonValue& value) {
    QJsonArray wrapped;
    wrapped.append(value);
    // Cuts off the brackets of the wrapping array: [5] becomes 5.
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QJsonValue valueAt(const QJsonValue& root, const QString& path) {
    QJsonValue value = root;
    for (const QString& step : path.split('/', Qt::SkipEmptyParts)) {
        const QJsonValue parent = value;
        value = parent.isArray() ? parent[indexIn(parent.toArray(), step)] : parent[step];
    }
    return value;
}

QJsonValue withValueAt(const QJsonValue& root, const QString& path, const QJsonValue& value) {
    if (path.isEmpty())
        return value;
    const QString step = path.section('/', 0, 0);
    // Rebuilds the levels from the inside out. A missing level reads as undefined and becomes an
    // object, so setting "a/b" to 1 in {} gives {"a":{"b":1}}.
    const QJsonValue child = withValueAt(valueAt(root, step), path.section('/', 1), value);
    if (!root.isArray()) {
        QJsonObject object = root.toObject();
        // Inserting an undefined value removes the key, so objects need no branch for removal as
        // arrays do.
        object.insert(step, child);
        return object;
    }
    QJsonArray array = root.toArray();
    const qsizetype index = indexIn(array, step);
    // Any index outside the array appends, whatever its number.
    if (index < 0 || index >= array.size())
        array.append(child);
    else if (child.isUndefined())
        array.removeAt(index);
    else
        array.replace(index, child);
    return array;
}

QJsonObject merged(QJsonObject object, const QJsonObject& changes) {
    // Works on the top level only: a nested object is replaced as a whole.
    for (auto change = changes.begin(); change != changes.end(); ++change)
        object.insert(change.key(), change.value());
    return object;
}

qsizetype indexWhere(const QJsonArray& objects, const QString& key, const QJsonValue& value) {
    for (qsizetype index = 0; index < objects.size(); ++index) {
        if (objects.at(index)[key] == value)
            return index;
    }
    return -1;
}

} // namespace quarn::stand_in
