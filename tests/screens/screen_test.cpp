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

void Screens::shootLargerText(const QString& state, int height)
{
    const double before = systemSettings->answer.textScale;
    for (const double scale : {1.25, 1.5}) {
        systemAsks(systemSettings->answer.reduceMotion, scale);
        const QString size = "text" + QString::number(qRound(scale * 100));
        shoot(state.isEmpty() ? size : state + u'-' + size, height);
    }
    systemAsks(systemSettings->answer.reduceMotion, before);
}

void Screens::shootAsIsLargerText(const QString& state)
{
    const double before = systemSettings->answer.textScale;
    for (const double scale : {1.25, 1.5}) {
        systemAsks(systemSettings->answer.reduceMotion, scale);
        shootAsIs(state + "-text" + QString::number(qRound(scale * 100)));
    }
    systemAsks(systemSettings->answer.reduceMotion, before);
}

void Screens::shootAsIs(const QString& state)
{
    const QPixmap picture = window().grab();
    const QString target = qEnvironmentVariable("DAGANGORA_SCREENS");
    if (target.isEmpty())
        return;
    QStringList words = page().split(u'/', Qt::SkipEmptyParts);
    if (!state.isEmpty())
        words << state;
    words << QString::number(window().width());
    ASSERT_TRUE(picture.save(QDir(target).filePath(words.join(u'-') + ".png")));
}

} // namespace dg::test
