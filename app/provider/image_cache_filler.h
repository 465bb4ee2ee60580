#pragma once

#include "app/models/list.h"
#include "app/models/records/fwd.h"
#include "core/task.h"

#include <deque>

namespace quarn {

/// Fetches pictures into the shared picture cache before they are shown, so that a page turns at
/// once and practising works without a network. Failures are only logged.
class ImageCacheFiller : public QObject {
public:
    /// `fetch` puts the picture at an address into the cache; without it nothing is fetched.
    explicit ImageCacheFiller(std::function<Task<>(QString url)> fetch)
        : m_fetch(std::move(fetch)) {}

    /// Fetches one picture now, ahead of those that wait. `image` may be null.
    Task<> cacheImage(Ref<V2Image> image);

    /// Works through the pictures of `questions`, a few at a time, in place of any earlier list.
    void cacheQuestionImages(const List<V2Question>& questions);

private:
    Task<> work();

    std::function<Task<>(QString url)> m_fetch;
    std::deque<Ref<V2Image>> m_waiting;
    int m_workers = 0;
};

} // namespace quarn
