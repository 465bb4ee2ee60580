#pragma once

#include "app/navigator/app_link.h"

#include <QObject>

namespace quarn {

class ApiProvider;
class DeepLinks;
class Navigator;

/// Follows the link that the program was started with, and those of later launches. A link waits
/// for the page that it needs; a newer one takes its place.
class AppLinkNavigationService : public QObject {
public:
    /// `navigator` is the top-level one.
    AppLinkNavigationService(DeepLinks& links, ApiProvider& api, Navigator& navigator);

private:
    void receive(const QString& link);
    void followWaitingLink();
    void openQuestions(const QuestionLink& link);

    ApiProvider& m_api;
    Navigator& m_navigator;
    AppLink m_waiting;
};

} // namespace quarn
