// An input is a record's name, a tab and JSON, as for the tool record_roundtrip. With a name that
// is unknown, its bytes choose the record, so that the search reaches all of them.

#include "app/models/codec.h"
#include "app/models/codec/record_type.h"
#include "tests/fuzz/fuzzer.h"

#include <QHash>

namespace quarn {
namespace {

const RecordType& recordFor(const QByteArray& name) {
    if (const RecordType* named = findRecordType(name.toStdString()))
        return *named;
    const size_t choice = qHash(name, 0);
    const auto registry = choice % 2 ? modelTypes() : schemaTypes();
    return *registry[choice / 2 % registry.size()];
}

QByteArray rewritten(const RecordType& type, const QByteArray& json) {
    return json.startsWith('[') ? encodeList(type, decodeList(type, json))
                                : encodeRecord(type, decodeRecord(type, json).storage().get());
}

} // namespace

void fuzz(const QByteArray& input) {
    const qsizetype tab = input.indexOf('\t');
    const QByteArray json = input.mid(tab + 1);
    if (const auto value = JsonValue::tryParse(json))
        require(JsonValue::tryParse(value->encode()).has_value(), "written JSON can be read");

    const RecordType& type = recordFor(input.left(tab));
    QByteArray written;
    try {
        written = rewritten(type, json);
    } catch (const DecodeError&) {
        return;
    }
    // The offline queue and the recordings on disk rely on this.
    require(rewritten(type, written) == written, "a written record reads back the same");
}

} // namespace quarn
