/*
 * Saves pictures of the window under names made from the route, the state and the width.
 * `shootAsIs` does the saving; `shoot` calls it at three widths, and the larger text sizes wrap
 * either one through a callback. What these loops change, the window size or the text scale, is
 * put back afterwards, so a test can go on from where it was.
 */
#include "screens/screen_test.h"

#include <QDir>

namespace dg::test {

void Screens::shoot(const QString& state, int height)
{
    const QSize before = window().size();
    for (const int width : {400, 800, 1280}) {
        resize(width, height);
        shootAsIs(state);
    }
    resize(before.width(), before.height());
}

void Screens::atEachLargerText(const QString& state, const std::function<void(const QString& name)>& shootAs)
{
    const double before = systemSettings->answer.textScale;
    for (const double scale : {1.25, 1.5}) {
        systemAsks(systemSettings->answer.reduceMotion, scale);
        // A scale of 1.25 gives "text125", and with the state "empty" the name becomes
        // "empty-text125".
        const QString size = "text" + QString::number(qRound(scale * 100));
        shootAs(state.isEmpty() ? size : state + u'-' + size);
    }
    systemAsks(systemSettings->answer.reduceMotion, before);
}

void Screens::shootLargerText(const QString& state, int height)
{
    atEachLargerText(state, [&](const QString& name) { shoot(name, height); });
}

void Screens::shootAsIsLargerText(const QString& state)
{
    atEachLargerText(state, [&](const QString& name) { shootAsIs(name); });
}

void Screens::shootAsIs(const QString& state)
{
    // Grabbed before the folder is looked up, so the page is painted even in a run that keeps no
    // pictures.
    const QPixmap picture = window().grab();
    const QString target = qEnvironmentVariable("DAGANGORA_SCREENS");
    if (target.isEmpty())
        return;
    // "/report/sales" in the state "empty" at a width of 400 becomes "report-sales-empty-400.png".
    QStringList words = page().split(u'/', Qt::SkipEmptyParts);
    if (!state.isEmpty())
        words << state;
    words << QString::number(window().width());
    ASSERT_TRUE(picture.save(QDir(target).filePath(words.join(u'-') + ".png")));
}

} // namespace dg::test
