#include "base/iso_time.h"
#include "sandbox/printer.h"
#include "sandbox/sandbox.h"
#include "sandbox/shop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <iostream>

using namespace dg;
using namespace dg::sandbox;

namespace {

void print(const QString& line)
{
    std::cout << line.toStdString() << '\n' << std::flush;
}

SandboxOptions readOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the Dagangora service, on this machine only.");
    parser.addHelpOption();
    parser.addOptions(
        {{"port", "Listen on this port; 0 takes a free one.", "N", "8470"},
         {"catalog",
          "Replace a store's catalogue and customers: the first store's, and the next store's when given again.",
          "FILE"},
         {"now", "Fix the clock, as in 2026-03-06T19:30:00Z.", "TIME"}});
    parser.process(app);

    bool isPort = false;
    SandboxOptions options{.port = parser.value("port").toUShort(&isPort), .print = print};
    if (!isPort)
        throw std::runtime_error("--port takes a port number");
    if (parser.isSet("now"))
        options.now = parseIsoTime(parser.value("now"));
    if (parser.isSet("now") && !options.now)
        throw std::runtime_error("--now takes an ISO 8601 time");
    for (const QString& name : parser.values("catalog")) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + file.fileName().toStdString());
        options.catalogs.push_back(parseJson(file.readAll()));
    }
    return options;
}

/// The service is of use without a printer, and the port may belong to a second sandbox or to a real print server.
std::unique_ptr<Printer> startPrinter()
try {
    auto printer = std::make_unique<Printer>(9100, print);
    print("Receipt printer on 127.0.0.1:9100");
    return printer;
} catch (const std::runtime_error& error) {
    print(QString("No receipt printer: ") + error.what());
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication app(argc, argv);
    const Sandbox sandbox(readOptions(app));
    print("Sandbox listening on " + sandbox.origin());
    print(QString("Sign in as %1 with the password %2").arg(demoEmail, demoPassword));
    const auto printer = startPrinter();
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::cerr << "dagangora-sandbox: " << error.what() << '\n';
    return 1;
}
