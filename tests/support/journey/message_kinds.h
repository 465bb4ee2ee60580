#pragma once

#include <QString>

namespace quarn::test {

/// Checks that every dialog and sheet in the window says what it is, a failure, a question or a
/// notice (`MessageKind`), so that the keys it takes follow from that; reports each one that
/// does not, naming `shot` and the texts that it shows.
void checkMessagesSayWhatTheyAre(const QString& shot);

} // namespace quarn::test
