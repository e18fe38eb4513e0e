// An application library that does what its arguments say once its first frame is drawn, prints the answers, and ends.

#include "base/clock.h"
#include "base/event_loop.h"
#include "engine/app_entry.h"
#include "engine/system_settings.h"
#include "plugins/connectivity/system_connectivity.h"
#include "plugins/geolocation/system_geolocation.h"
#include "plugins/permissions/permissions.h"
#include "plugins/receipt_printer/printer_manager.h"
#include "plugins/secure_storage/secure_storage.h"
#include "plugins/url_launcher/url_launcher.h"

#include <QFile>

#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace dg {
namespace {

void say(const QString& line)
{
    std::cout << line.toStdString() << '\n' << std::flush;
}

QString yesOrNo(bool answer)
{
    return answer ? "yes" : "no";
}

class Probe final : public QWidget {
public:
    explicit Probe(AppContext context) : context_(std::move(context)) {}
    ~Probe() override { say("ended"); }

private:
    void paintEvent(QPaintEvent*) override
    {
        if (!std::exchange(started_, true))
            spawn(run());
    }

    Task<> run()
    {
        co_await nextTurn();
        for (const QString& argument : context_.arguments) {
            auto outcome = co_await attempt(obey(argument.section('=', 0, 0), argument.section('=', 1)));
            say(outcome ? *outcome : "failed");
        }
        window()->close();
    }

    Task<QString> obey(QString command, QString value)
    {
        const Plugins& plugins = context_.plugins;
        if (command == "key")
            co_return key_ = value;
        if (command == "read")
            co_return (co_await plugins.secureStorage->read(key_)).value_or("nothing");
        if (command == "write" || command == "remove") {
            co_await (command == "write" ? plugins.secureStorage->write(key_, value)
                                         : plugins.secureStorage->remove(key_));
            co_return "done";
        }
        if (command == "launch")
            co_return yesOrNo(co_await plugins.urlLauncher->launch(QUrl(value)));
        if (command == "camera")
            co_return yesOrNo(co_await plugins.permissions->request(Permission::camera) == PermissionStatus::granted);
        if (command == "network") {
            // Either answer may be right here, but one must come.
            co_await systemConnectivity()->hasNetwork();
            co_return "answered";
        }
        if (command == "location")
            co_return yesOrNo(co_await systemGeolocation()->checkPermission() != LocationPermission::deniedForever);
        if (command == "print")
            co_return yesOrNo(
                co_await plugins.printerManager->connect(NetworkPrinterInput{"127.0.0.1"})
                && co_await plugins.printerManager->send(PrinterType::network, value.toUtf8() + "\n\033d\4"));
        if (command == "hold") {
            while (!QFile::exists(value))
                co_await delay(std::chrono::milliseconds(20));
            co_return "held";
        }
        if (command == "asset")
            co_return yesOrNo(QFile::exists("assets:" + value));
        if (command == "fills")
            co_return yesOrNo(size() == window()->size() && width() > 1200 && height() > 750);
        if (command == "scale")
            co_return QString::number(devicePixelRatio());
        if (command == "settings") {
            const SystemSettings& settings = *plugins.systemSettings;
            co_return yesOrNo(settings.reduceMotion()) + ' ' + QString::number(settings.textScale());
        }
#ifdef _WIN32
        if (command == "textsize") {
            // As when the user moves the slider: the value changes, and the system tells every window.
            const DWORD percent = value.toUInt();
            RegSetKeyValueW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Accessibility)", L"TextScaleFactor", REG_DWORD,
                            &percent, sizeof percent);
            SendMessageW(GetAncestor(reinterpret_cast<HWND>(window()->winId()), GA_ROOT), WM_SETTINGCHANGE, 0, 0);
            co_return "done";
        }
#endif
        co_return '<' + command + '>';
    }

    AppContext context_;
    QString key_ = "token";
    bool started_ = false;
};

} // namespace
} // namespace dg

void appMain(const dg::AppContext& context)
{
    context.view->layout()->addWidget(new dg::Probe(context));
}
