// Shows what the application makes of a piece of JSON. Reads lines of `Type<TAB>json` or
// `List<Type><TAB>json` and answers each with the record as compact JSON, or with `error: …`.

#include "app/models/codec.h"
#include "app/models/codec/record_type.h"

#include <iostream>
#include <string>

namespace {

using namespace quarn;

QByteArray roundTrip(std::string_view line) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        throw std::invalid_argument("expected a type, a tab and JSON");
    const QByteArrayView json = line.substr(tab + 1);
    std::string_view name = line.substr(0, tab);

    constexpr std::string_view listPrefix = "List<";
    const bool isList = name.starts_with(listPrefix) && name.ends_with('>');
    if (isList)
        name = name.substr(listPrefix.size(), name.size() - listPrefix.size() - 1);

    const RecordType* type = findRecordType(name);
    if (!type)
        throw std::invalid_argument("unknown type " + std::string(name));
    return isList ? encodeList(*type, decodeList(*type, json))
                  : encodeRecord(*type, decodeRecord(*type, json).storage().get());
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) {
        try {
            std::cout << roundTrip(line).constData() << std::endl;
        } catch (const std::exception& failure) {
            std::cout << "error: " << failure.what() << std::endl;
        }
    }
}
