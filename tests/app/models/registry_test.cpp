/*
 * Walks the registered record types and proves, from their field tables alone, that each field can
 * carry a value through decoding and encoding. For each type the least JSON that decodes is sent
 * round once to obtain its defaults; then samples are put into one field at a time until one comes
 * back unchanged. A new record is thus covered once registered, but the fixed counts must be
 * raised with it.
 */
#include "app/models/codec.h"
#include "app/models/codec/field_codecs.h"
#include "app/models/json/json_document.h"
#include "core/manual_clock.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

std::vector<const RecordType*> allTypes() {
    std::vector<const RecordType*> types(schemaTypes().begin(), schemaTypes().end());
    types.insert(types.end(), modelTypes().begin(), modelTypes().end());
    return types;
}

const RecordType* edgesOf(const RecordType& type) {
    // The relations of an entity, if it has them, are its last field; back() needs at least one
    // field.
    return type.fields.back().key == "edges" ? type.fields.back().record : nullptr;
}

std::optional<JsonValue> roundTrip(const RecordType& type, const JsonValue& json) {
    try {
        return JsonValue::parse(
            encodeRecord(type, decodeRecord(type, json.encode()).storage().get()));
    } catch (const DecodeError&) {
        // An ordinary outcome here, since samples of the wrong kind for a field are tried too.
        return std::nullopt;
    }
}

/// The least that decodes: nothing but the required nested records.
JsonObject leastOf(const RecordType& type) {
    JsonObject object;
    // Only required records are entered, so the recursion ends as long as these form no cycle.
    for (const Field& field : type.fields) {
        if (field.codec == &codecOf<AnyRef> && !field.optional)
            object.insert(toQString(field.key), leastOf(*field.record));
    }
    return object;
}

/// Values that are no default and are written back as they are; one of them suits every field.
JsonArray samplesFor(const Field& field) {
    if (field.record) {
        // The round trip fills in the defaults; a bare record would come back larger than it went
        // in and not compare equal. The samples then wrap it in a list and in maps one to three
        // keys deep.
        const JsonValue record = roundTrip(*field.record, leastOf(*field.record)).value();
        const JsonObject byDay{{"1", record}};
        const JsonObject byModel{{"1", byDay}};
        return {record, JsonArray{record}, byDay, byModel, JsonObject{{"1", byModel}}};
    }
    return JsonValue::parse(
               R"(["2001-02-03T04:05:06.007Z", 7, 7.5, true, "read", "voice", "paid", "online",
        ["a"], [7], [true], {"1": "2001-02-03T04:05:06.007Z"}, {"1": 7}, {"1": 7.5},
        {"1": {"2": 7}}, {"1": {"2": 7.5}}])")
        .toArray();
}

/// Whether `object` still `survives` a round trip with some sample in `field`.
template <typename Survives>
bool carriesASample(JsonObject object, const Field& field, Survives survives) {
    const QString key = toQString(field.key);
    // A sample equal to the default would come back even if the field were ignored, so it does not
    // count.
    const JsonValue initial = object.value(key);
    return std::ranges::any_of(samplesFor(field), [&](const JsonValue& sample) {
        object.insert(key, sample);
        // A required nested record already holds its sample.
        return (field.record || sample != initial) && survives(object);
    });
}

TEST(Registries, HoldEveryRecordOfTheBackend) {
    EXPECT_EQ(schemaTypes().size(), 254u);
    EXPECT_EQ(modelTypes().size(), 206u);
    EXPECT_EQ(std::ranges::count_if(schemaTypes(), [](auto* type) { return edgesOf(*type); }), 244);
    EXPECT_EQ(
        std::ranges::count_if(schemaTypes(), [](auto* type) { return type->fields[0].strict; }),
        102);

    // Getting the same pointer back also proves that no two types share a name.
    for (const RecordType* type : allTypes())
        EXPECT_EQ(findRecordType(type->name), type) << type->name;
    for (const char* name : {"", "CountryEdges", "ParsedRemoteMessage", "v2student"})
        EXPECT_EQ(findRecordType(name), nullptr) << name;
}

TEST(Registries, EveryFieldCarriesAValueWithoutDisturbingAnother) {
    const ManualClock clock;
    for (const RecordType* type : allTypes()) {
        const JsonObject defaults = roundTrip(*type, leastOf(*type)).value().toObject();
        // Absent values are written out too, so there is one key for each field; two fields under
        // one key would make them fewer.
        ASSERT_EQ(defaults.size(), std::ssize(type->fields)) << type->name;
        // The whole object is compared, so a value that lands under another key or alters a
        // neighbour fails.
        const auto survives = [&](const JsonValue& json) {
            return roundTrip(*type, json) == std::optional(json);
        };

        const RecordType* edges = edgesOf(*type);
        for (const Field& field : type->fields.first(type->fields.size() - (edges ? 1 : 0)))
            EXPECT_TRUE(carriesASample(defaults, field, survives))
                << type->name << '.' << field.key;
        if (!edges)
            continue;

        // Relations are tested inside their entity, which leaves its other fields at their
        // defaults.
        const auto survivesAsEdges = [&](const JsonValue& json) {
            JsonObject entity = defaults;
            entity.insert("edges", json);
            return survives(entity);
        };
        for (const Field& field : edges->fields) {
            EXPECT_TRUE(carriesASample(defaults.value("edges").toObject(), field, survivesAsEdges))
                << edges->name << '.' << field.key;
        }
    }
}

} // namespace
} // namespace quarn
