/*
 * Reads each question file into one topic, line by line, with a keyword at the start of every
 * line. Texts, options and hints go to the question begun last, so the order of lines matters. The
 * large bank extends the regular one with renumbered copies of its question pairs. Both banks are
 * built when first needed and then shared by reference.
 */
#include "tools/stand_in/sample/question_bank.h"

#include "tools/stand_in/sample/data_files.h"

#include <stdexcept>

namespace quarn::stand_in {
namespace {

constexpr int largeQuestionCount = 4000;

// "Auto | car" gives "Auto" and "car". Without a bar the English text is empty.
Bilingual bilingual(const QString& text) {
    return {text.section('|', 0, 0).trimmed(), text.section('|', 1).trimmed()};
}

/// From "1001 2 picture…" for a main question, or "picture…" for the additional one after it.
void startQuestion(QList<SampleQuestion>& questions, bool isMain, const QString& details) {
    // "1001 2 car" starts question 1001 with difficulty 2 and reserves 1002 for its additional
    // question. The next "additional" line takes over that number and the difficulty, so it must
    // follow its main question directly.
    const QStringList words = details.split(' ', Qt::SkipEmptyParts);
    SampleQuestion question;
    question.id = isMain ? words.value(0).toInt() : questions.last().additionalId;
    question.difficulty = isMain ? words.value(1).toInt() : questions.last().difficulty;
    question.additionalId = isMain ? question.id + 1 : 0;
    question.pictures = isMain ? words.mid(2) : words;
    questions.append(question);
}

void readLine(SampleTopic& topic, const QString& line) {
    const QString keyword = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1);
    if (keyword == "topic") {
        topic.id = rest.section(' ', 0, 0).toInt();
        topic.name = bilingual(rest.section(' ', 1));
    } else if (keyword == "main" || keyword == "additional") {
        startQuestion(topic.questions, keyword == "main", rest);
    } else if (keyword == "?") {
        topic.questions.last().text = bilingual(rest);
    } else if (keyword == "+" || keyword == "-") {
        topic.questions.last().options.append({keyword == "+", bilingual(rest)});
    } else if (keyword == "!") {
        topic.questions.last().hint = bilingual(rest);
    } else {
        // An unknown keyword stops the reading, so a misspelt line does not go unnoticed.
        throw std::runtime_error("Cannot read this line of a topic: " + line.toStdString());
    }
}

QList<SampleTopic> readTopics() {
    QList<SampleTopic> topics;
    for (const QString& file : dataFilesIn("questions")) {
        // The reference stays valid because the list does not grow again until this file is read.
        SampleTopic& topic = topics.emplace_back();
        const QString text = QString::fromUtf8(dataFile("questions/" + file));
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            readLine(topic, line.trimmed());
    }
    return topics;
}

QList<SampleTopic> enlarged(const QList<SampleTopic>& originals) {
    constexpr int firstCopyId = 10'001;
    QList<SampleTopic> topics = originals;
    qsizetype missing = largeQuestionCount;
    for (const SampleTopic& topic : originals)
        missing -= topic.questions.size();
    for (int pair = 0; pair < missing / 2; ++pair) {
        const qsizetype topic = pair % topics.size();
        const QList<SampleQuestion>& source = originals[topic].questions;
        // Pairs go round the topics. With 3 topics of 10 questions, pair 7 goes to topic 1 and
        // copies positions 4 and 5. The position is even, and so a main question, as long as each
        // topic holds complete pairs.
        const qsizetype position = 2 * (pair / topics.size()) % source.size();
        SampleQuestion main = source[position];
        SampleQuestion additional = source[position + 1];
        // Pair 7 gets the numbers 10015 and 10016. Both links between the two copies must be
        // renewed together.
        main.id = firstCopyId + 2 * pair;
        main.additionalId = additional.id = main.id + 1;
        topics[topic].questions << main << additional;
    }
    return topics;
}

} // namespace

const QList<SampleTopic>& questionBank(SampleSize size) {
    static const QList<SampleTopic> regular = readTopics();
    if (size == SampleSize::regular)
        return regular;
    // Reached only when the large bank is asked for, so the regular one never pays for the copies.
    static const QList<SampleTopic> large = enlarged(regular);
    return large;
}

} // namespace quarn::stand_in
