#pragma once

#include <QList>
#include <QString>

namespace quarn::stand_in {

enum class SampleSize {
    /// The hand-written questions and a few weeks of answers.
    regular,
    /// 4,000 questions in two languages and 50,000 answers.
    large,
};

struct Bilingual {
    QString german;
    QString english;

    /// German stands in for the languages that the sample lacks.
    const QString& in(const QString& language) const { return language == "en" ? english : german; }
};

struct SampleOption {
    bool correct;
    Bilingual text;
};

struct SampleQuestion {
    /// Also the number that the learner sees.
    int id = 0;
    int difficulty = 0;
    /// 0 for a question that is itself an additional one.
    int additionalId = 0;
    /// None, one, or two that alternate.
    QStringList pictures;
    Bilingual text;
    Bilingual hint;
    QList<SampleOption> options;
};

struct SampleTopic {
    int id = 0;
    Bilingual name;
    /// Each main question is followed by its additional question.
    QList<SampleQuestion> questions;
};

/// The topics of data/questions, whose format docs/stand-in.md describes. The large bank repeats
/// their questions under further numbers.
const QList<SampleTopic>& questionBank(SampleSize size);

} // namespace quarn::stand_in
