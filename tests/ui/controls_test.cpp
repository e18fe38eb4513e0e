/*
 * Drives single controls as a user would and checks what they show and report. Each test builds
 * its widgets in `show`, acts by mouse or keys, and finds the controls again by id or label. The
 * fixture's text, form key, flag and counter are what the widgets are bound to, so a test can
 * change them from outside or read them back. After setting the flag by hand, a test calls
 * `settle` before it looks again.
 */
#include "ui/window_test.h"

#include <QFileInfo>
#include <QLineEdit>

namespace dg::test {

class ControlsTest : public WindowTest {
protected:
    // This class's members are destroyed before those of its base, so the window must let go of
    // them first.
    ~ControlsTest() override { close(); }

    TextController content;
    FormKey formKey;
    Observable<bool> flag;
    int taps = 0;
};

TEST_F(ControlsTest, AButtonWorksByMouseAndKeysButNotWhileItIsBusy)
{
    show([&] { return column({}, {WButton({.label = "Simpan", .onTap = [&] { ++taps; }, .loading = flag})}); });

    click("Simpan");
    press(Qt::Key_Tab);
    for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        press(key);
    pressNow(Qt::Key_Return, {}, true);
    // One click and three keys make 4; the press with `true` must add nothing.
    EXPECT_EQ(taps, 4);

    flag = true;
    settle();
    click("Simpan");
    press(Qt::Key_Return);
    EXPECT_EQ(taps, 4);
    flag = false;
    settle();
    // The button had the focus before it became busy and must have it afterwards, or keyboard
    // users would lose their place.
    EXPECT_EQ(focused(), "Simpan");
}

TEST_F(ControlsTest, AFieldFiltersWhatIsTypedAndReportsOnlyTheUsersEdits)
{
    QStringList changes;
    show([&] {
        return column({}, {textField(content, {.id = "amount",
                                               .formatter = groupThousands,
                                               .onChanged = [&](const QString& text) { changes << text; },
                                               .onLeave = [&](const QString&) { ++taps; }}),
                           text("elsewhere")});
    });

    fill("amount", "12a34");
    // Five keys give four reports: the letter is filtered out and changes nothing.
    EXPECT_EQ(changes, (QStringList{"1", "12", "123", "1.234"}));
    press(Qt::Key_Home);
    type("98");
    // At the front, 9 gives 91.234 and 8 gives 981.234. The cursor has to stay behind the typed
    // digit although the text is formatted anew each time.
    EXPECT_EQ(content(), "981.234");

    content = "5";
    EXPECT_EQ(textOf("amount"), "5");
    // Four changes from filling and two from typing at the front; setting `content` from the
    // program adds none.
    EXPECT_EQ(changes.size(), 6);
    click("elsewhere");
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, APasswordIsHiddenBehindDotsUntilItIsShown)
{
    flag = true;
    show([&] { return column({}, {textField(content, {.id = "secret", .obscure = flag})}); });
    fill("secret", "abc");
    const auto* line = qobject_cast<QLineEdit*>(control("secret"));
    ASSERT_TRUE(line);
    // `displayText` is what the field draws, whereas `text` would return the password in both
    // states.
    EXPECT_EQ(line->displayText(), "•••");
    flag = false;
    settle();
    EXPECT_EQ(line->displayText(), "abc");
}

TEST_F(ControlsTest, AFormShowsItsErrorsUntilTheFieldChangesAlsoInAnotherLayout)
{
    // Counts the validator's runs, to tell an error that was kept from one that was worked out
    // again.
    int checks = 0;
    show([&] {
        return WFormPage("Form", [&] {
            return form(formKey, textField(content, {.label = "Catatan",
                                                     .validator =
                                                         [&](const QString& value) {
                                                             ++checks;
                                                             return Validation::requiredAs("Catatan")(value);
                                                         },
                                                     .maxLength = 5,
                                                     .maxLines = 3}));
        });
    });

    EXPECT_FALSE(formKey.validate());
    // The narrow width brings the other layout; the error has to survive the change.
    resize(400);
    EXPECT_TRUE(shows("Catatan tidak boleh kosong."));
    const int checked = checks;
    fill("Catatan", "  \ncdefg");
    EXPECT_FALSE(shows("Catatan tidak boleh kosong."));
    // Typing removes the error without running the validator again.
    EXPECT_EQ(checks, checked);
    // The limit of 5 counts spaces and the line break: two spaces, the break, "c" and "d".
    EXPECT_EQ(content(), "  \ncd");
    EXPECT_TRUE(formKey.validate());
}

TEST_F(ControlsTest, ADropDownIsChosenFromByKeysAndGetsTheFocusBack)
{
    // Qt reads a single & in many labels as the mark of a shortcut key, so this name shows whether
    // it is kept as text.
    const QStringList units{"Pcs", "Dus & Pak"};
    show([&] {
        return column(
            {}, {dropdown({.id = "unit", .value = content.text}, units, [&](int index) { content = units[index]; })});
    });

    // Tab reaches the field, Space opens it, the two Downs go to the second entry as nothing is
    // chosen yet, and Return takes it.
    for (const int key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        press(key);
    EXPECT_EQ(textOf("unit"), "Dus & Pak");
    EXPECT_EQ(focused(), "unit");
    click("unit");
    // Escape closes the list and must leave the choice alone.
    press(Qt::Key_Escape);
    EXPECT_EQ(textOf("unit"), "Dus & Pak");
}

TEST_F(ControlsTest, DraggingScrollsWithoutPressingAndPullingRefreshes)
{
    show([&] {
        const auto refresh = [&] {
            flag = true;
            return ready();
        };
        return list({.onRefresh = refresh}, ListState{2000}, [&](int index) {
            return tile({.title = QString("Baris %1").arg(index), .onTap = [&] { ++taps; }});
        });
    });
    // Of the 2000 rows, only those near the visible part may be built.
    EXPECT_LT(texts().size(), 20);

    // A pull of 40 is too short to refresh; the one of 150 is enough.
    drag("Baris 2", {0, 40});
    EXPECT_FALSE(flag());
    drag("Baris 2", {0, 150});
    EXPECT_TRUE(flag());
    const int top = placeOf("Baris 8").top();
    drag("Baris 8", {0, -200});
    // The drag covers 200, and the check leaves 50 of that as slack.
    EXPECT_LT(placeOf("Baris 8").top(), top - 150);
    // All three drags began on a row that can be tapped, and none may count as a tap.
    EXPECT_EQ(taps, 0);

    wheel("Baris 8", 50);
    EXPECT_FALSE(shows("Baris 8"));
    click("Baris 300");
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, APictureLoadsWithoutTheTokenAndOnlyFromTheWeb)
{
    QFile logo("assets:logo.png");
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    service.inject(Fault::answer("/good.png", sandbox::Response::raw(200, logo.readAll())));
    service.inject(Fault::answer("/broken.png", sandbox::Response::raw(200, "<html>")));
    // The good address stands twice, followed by one that answers with no picture and one that
    // points to a local file.
    const QStringList urls{service.origin() + "/good.png", service.origin() + "/good.png",
                           service.origin() + "/broken.png",
                           QUrl::fromLocalFile(QFileInfo(logo).absoluteFilePath()).toString()};
    show([&] {
        return row({}, each(urls, [](const QString& url) { return picture(url, {.size = {40, 40}}, text(url)); }));
    });

    // The last two fall back to their text: the broken answer cannot be decoded, and the local
    // file must be refused although it is a valid picture.
    EXPECT_EQ(texts(), urls.mid(2));
    // Two pictures with the same address share one request.
    ASSERT_EQ(service.requests("/good.png").size(), 1u);
    EXPECT_FALSE(lastRequest("/good.png").headers.value("Authorization"));
}

} // namespace dg::test
