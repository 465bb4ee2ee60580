/*
 * Fetches pictures ahead of time through a queue that at most two workers empty. A new list
 * replaces the waiting pictures, and workers already running carry on with it.
 */
#include "app/provider/image_cache_filler.h"

#include "app/models/records/media.h"
#include "app/models/records/questions.h"
#include "core/log.h"

namespace quarn {
namespace {

/// Leaves connections free for the pictures that are on screen.
constexpr int kParallelFetches = 2;

} // namespace

Task<> ImageCacheFiller::cacheImage(Ref<V2Image> image) {
    if (!m_fetch || !image || image->url.isEmpty())
        co_return;
    try {
        co_await m_fetch(image->url);
    } catch (const std::exception& failure) {
        logDebug(QString("A picture could not be cached: ") + failure.what());
    }
}

void ImageCacheFiller::cacheQuestionImages(const List<V2Question>& questions) {
    m_waiting.clear();
    for (const Ref<V2Question>& question : questions) {
        for (const Ref<V2Image>& image : {question->image, question->imageAlternating}) {
            if (image)
                m_waiting.push_back(image);
        }
    }
    while (m_workers < kParallelFetches && !m_waiting.empty())
        launch(work());
}

Task<> ImageCacheFiller::work() {
    ++m_workers;
    while (!m_waiting.empty()) {
        // Taken off the queue before the wait, during which `cacheQuestionImages` may clear it.
        // `cacheImage` catches a failed fetch, so the worker goes on and is counted down at the
        // end.
        const Ref<V2Image> image = m_waiting.front();
        m_waiting.pop_front();
        co_await cacheImage(image);
    }
    --m_workers;
}

} // namespace quarn
