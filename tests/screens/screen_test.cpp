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
