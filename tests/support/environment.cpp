/*
 * Sets the platform and time zone before the application exists, then gives it the font, cursor
 * and asset path.
 */
#include "support/environment.h"

#include <QDir>
#include <QLoggingCategory>

#include <ctime>

namespace dg::test {

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // POSIX counts the offset westward, so -7 means UTC+7.
    qputenv("TZ", "WIB-7");
    tzset();

    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setFont(QFont("Inter"));
    QApplication::setCursorFlashTime(0);
    QDir::setSearchPaths("assets", {ASSETS_DIR});
    return application;
}

} // namespace dg::test
