#pragma once

#include "tools/stand_in/sample/question_bank.h"

#include <QJsonArray>
#include <QMap>

namespace quarn::stand_in {

/// What makes one learner's catalogue differ from another's.
struct CatalogChoices {
    /// Served beside German and English.
    QStringList languages = {};
    int version = 2;
    /// When each saved question was saved, by its id.
    QMap<int, QString> savedAt = {};
};

/// The catalogue list: data/catalog.json filled from the question bank.
QJsonArray sampleCatalogs(SampleSize size, const QString& baseUrl,
                          const CatalogChoices& choices = {});

} // namespace quarn::stand_in
