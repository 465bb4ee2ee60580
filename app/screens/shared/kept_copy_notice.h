#pragma once

#include "core/later.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace quarn {

class Navigator;
class ResponseCache;
class Stores;

/// Tells the learner, in a bar, that what they see is the copy stored on this computer because
/// the backend's answer was too large to take in. The bar stays while any such copy stands in,
/// goes when each has been replaced by an answer of its own, and once confirmed comes again only
/// for a read that the copy begins to answer anew.
class KeptCopyNotice : public QObject {
public:
    explicit KeptCopyNotice(Stores& stores);
    ~KeptCopyNotice() override;

    /// Shows the bar once the top-level navigator has a page that can carry it.
    void follow(const Navigator& navigator);

    static QString text();

private:
    void refresh();

    const ResponseCache& m_cache;
    /// The reads that the learner has been told of, by "Verstanden" or by the bar still shown.
    QStringList m_told;
    /// Speaks for the bar shown: it goes at once with it.
    std::unique_ptr<QObject> m_bar;
    /// Not at once: the cache tells in the middle of a request, the navigator in its change.
    Later m_refresh{*this, [this] { refresh(); }};
};

} // namespace quarn
