#pragma once

#include "app/network/offline_queue.h"
#include "core/later.h"
#include "core/preferences/preference_file.h"

#include <QObject>

#include <memory>
#include <variant>

namespace quarn {

class Navigator;
class Stores;

/// Tells the learner when something of theirs could not be kept or read, in one bar that stays
/// until they confirm it. It holds two sorts of text. News of what is lost stays until
/// "Verstanden", also across starts: the queue was full and a write was lost, its damaged file
/// held entries that could not be read back, the preferences could not be read and were reset.
/// A condition holds only while it does: memory alone holds changes or answers that the queue's
/// file refuses, or settings that the preferences' file refuses, each with the cause that was
/// found. It shows once something of the learner's is affected, changes with its cause, and goes
/// from the bar when it ends; confirmed, it comes again only when it begins anew.
class StorageWarnings : public QObject {
public:
    /// Memory alone holds writes of the queue's, of `kind` `unsaved` or `unsavedAnswers`.
    struct UnsavedWrites {
        QueueWarning::Kind kind;
        WriteFailure cause;
        bool operator==(const UnsavedWrites& other) const;
    };
    /// Memory alone holds settings of the learner's.
    struct UnwrittenSettings {
        WriteFailure cause;
        bool operator==(const UnwrittenSettings& other) const;
    };
    /// One thing that the bar tells, kept as what it is and worded only as the bar is built, so
    /// that the bar speaks the language of the moment.
    using Topic = std::variant<QueueWarning, PreferenceNotice, UnsavedWrites, UnwrittenSettings>;

    explicit StorageWarnings(Stores& stores);
    ~StorageWarnings() override;

    /// Also shows, once the top-level navigator has its first page, what the start found.
    void follow(const Navigator& navigator);

    /// What the bar says now, in the current language; empty while it is not shown.
    QString shown() const { return text(m_shown); }

    /// The texts of news and conditions, in the current language; a topic that is a condition
    /// as news has none.
    static QString text(const Topic& topic);
    static QString text(const std::vector<Topic>& topics);

private:
    void refresh();
    /// The conditions that hold now.
    std::vector<Topic> conditions() const;
    void confirm();

    OfflineQueue& m_queue;
    /// News not yet confirmed.
    std::vector<Topic> m_news;
    /// Conditions that the learner has confirmed and that still hold.
    std::vector<Topic> m_confirmed;
    std::vector<Topic> m_shown;
    /// Speaks for the bar shown: it goes at once with it.
    std::unique_ptr<QObject> m_bar;
    /// Once the turn is over: when a write that is being recorded is also on its way, and when the
    /// navigator has finished its change.
    Later m_refresh{*this, [this] { refresh(); }};
};

} // namespace quarn
