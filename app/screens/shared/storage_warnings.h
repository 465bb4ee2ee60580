#pragma once

#include "app/network/offline_queue.h"
#include "core/preferences/preference_file.h"

#include <QObject>

#include <memory>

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
    explicit StorageWarnings(Stores& stores);
    ~StorageWarnings() override;

    /// Also shows, once the top-level navigator has its first page, what the start found.
    void follow(const Navigator& navigator);

    /// What the bar says now, in the catalogue's words; empty while it is not shown.
    const QStringList& shown() const { return m_shown; }

    /// The texts of news; empty for the kinds that are conditions.
    static QString text(const QueueWarning& warning);
    static QString text(PreferenceNotice notice);
    /// For writes that memory alone holds, of `kind` `unsaved` or `unsavedAnswers`.
    static QString unsavedText(QueueWarning::Kind kind, FileRefusal cause);
    static QString unwrittenSettingsText(FileRefusal cause);

private:
    void refreshSoon();
    void refresh();
    /// The conditions that hold now.
    QStringList conditions() const;
    void confirm();

    OfflineQueue& m_queue;
    /// News not yet confirmed.
    QStringList m_news;
    /// Conditions that the learner has confirmed and that still hold.
    QStringList m_confirmed;
    QStringList m_shown;
    /// Speaks for the bar shown: it goes at once with it.
    std::unique_ptr<QObject> m_bar;
    bool m_refreshing = false;
};

} // namespace quarn
