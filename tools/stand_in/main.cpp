/*
 * Runs the server as a command-line program: it reads the options, opens the ports asked for,
 * prints the address and the demo codes, and then stays in the event loop. `printRequest` is set
 * as the server's `onServed` callback and writes one line per call. A standard exception during
 * start-up ends the program with its message and exit code 1.
 */
#include "tools/stand_in/gps_receiver.h"
#include "tools/stand_in/sample/data_files.h"
#include "tools/stand_in/server.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace quarn::stand_in;

namespace {

void printLine(const QString& line) {
    // `endl` flushes, so a program that reads the output through a pipe gets the address at once.
    std::cout << line.toStdString() << std::endl;
}

/// Without the query, which may hold a token; of a frame, only its kind.
void printRequest(const Request& request, const QString& outcome) {
    // A frame without a "type" text is named by its "TOKEN_CMD".
    const QString frameKind = request.json("type").toString(request.json("TOKEN_CMD").toString());
    printLine(QString("%1 /%2 %3")
                  .arg(request.method, request.path, request.method == "WS" ? frameKind : outcome));
}

void printDemoCodes() {
    for (const QJsonValue person : dataJson("accounts.json").toArray())
        printLine("  " + person["ticket"].toString() + "  " + person["note"].toString());
    const QJsonValue computer = dataJson("exam_computer.json");
    printLine(QString("  exam computer: connection code %1, password %2")
                  .arg(computer["connection_code"].toString(),
                       computer["settings"]["admin_password"].toString()));
}

} // namespace

int main(int argc, char* argv[]) {
    // Pictures and documents are drawn, but nothing is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable must be set before it.
    const QGuiApplication application(argc, argv);

    const QCommandLineOption port("port", "Listen on this port; 0 picks a free one.", "N", "0");
    const QCommandLineOption padPort("pad-port", "Also be the signature-pad service.", "N");
    const QCommandLineOption gpsPort("gps-port", "Also be a GPS receiver on a drive.", "N");
    const QCommandLineOption large("large", "Serve 4,000 questions and 50,000 answers.");
    QCommandLineParser options;
    options.setApplicationDescription("Stands in for Quarn's outside services on 127.0.0.1.");
    options.addHelpOption();
    options.addOptions({port, padPort, gpsPort, large});
    // Ends the program itself on `--help` or an unknown option.
    options.process(application);

    try {
        Server server(options.value(port).toUShort(),
                      options.isSet(large) ? SampleSize::large : SampleSize::regular);
        if (options.isSet(padPort))
            server.listenWithTls(options.value(padPort).toUShort());
        // Declared outside the condition so that it lives until `exec` returns; without the option
        // it stays empty.
        std::optional<GpsReceiver> receiver;
        if (options.isSet(gpsPort))
            receiver.emplace(options.value(gpsPort).toUShort());
        server.onServed = printRequest;
        printLine("listening on " + server.url());
        printDemoCodes();
        return QGuiApplication::exec();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
