// answer_sender BASE_URL DIRECTORY TOKEN ACCOUNT FIRST LAST
// Gives the answers numbered FIRST to LAST, writes a line, and goes on running until it is killed.

#include "app/network/backend.h"
#include "app/provider/api_provider.h"
#include "core/preferences/preference.h"
#include "tests/support/backend/numbered_answer.h"
#include "tests/support/profile.h"
#include "tests/support/waiting.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    using namespace quarn;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The profile's own folder would be left behind by the kill.
    qputenv("TMPDIR", arguments.at(2).toLocal8Bit());
    const test::Profile profile;
    test::await(Preference::init());

    Backend backend({.baseUrls = arguments.at(1), .storageDirectory = arguments.at(2)});
    ApiProvider api(backend);
    api.signIn(arguments.at(3));
    backend.identify(arguments.at(4));
    for (int number = arguments.at(5).toInt(); number <= arguments.at(6).toInt(); ++number)
        launch(api.postV2StudentQuestionAnswers(test::numberedAnswer(number)));
    std::cout << "answered" << std::endl;
    return QCoreApplication::exec();
}
