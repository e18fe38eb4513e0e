/*
 * Tests the SQLite layer, first on a plain connection in memory and then through databases that a
 * factory opens in a folder. Work is handed to a database as functions that receive the
 * connection, and the result is awaited or the task left to run. The cases cover values, failed
 * transactions, closing with work still waiting, and encrypted files.
 */
#include "base/sqlite.h"
#include "support/waiting.h"

#include <QTemporaryDir>

namespace dg::test {

class SqliteTest : public testing::Test {
protected:
    static void addSale(Sql& sql, const QString& note)
    {
        sql.execute("CREATE TABLE IF NOT EXISTS Sale(note TEXT UNIQUE)");
        // The column is unique, so adding the same note twice fails; the transaction test relies
        // on that.
        sql.execute("INSERT INTO Sale VALUES (?)", {note});
    }

    static QStringList notes(Sql& sql)
    {
        QStringList found;
        for (const SqlRow& row : sql.query("SELECT note FROM Sale ORDER BY rowid"))
            found.append(row["note"].text());
        return found;
    }

    QTemporaryDir folder;
    // Uses the folder above, which must therefore be declared first.
    DatabaseFactory factory{folder.filePath("data é/databases")};
};

TEST_F(SqliteTest, ValuesComeBackAsTheyWentIn)
{
    Sql sql(":memory:", {});
    // Quotes and a null character in the middle would break a text that was pasted into the
    // statement or cut at its first zero.
    const QString text = QString("'); DROP TABLE x; -- é") + QChar(0) + "end";
    const auto row = *sql.first("SELECT ? AS text, ? AS empty, ? AS none, ? AS large",
                                {text, QString(), std::nullopt, qint64(1) << 60});

    EXPECT_EQ(row["text"].text(), text);
    // A null QString is stored as empty text; only nullopt becomes NULL.
    EXPECT_EQ(row["empty"].optionalText(), "");
    EXPECT_TRUE(row["none"].isNull());
    EXPECT_EQ(row["large"].integer(), qint64(1) << 60);
    EXPECT_THROW(row["text"].integer(), SqlError);
    EXPECT_THROW(sql.query("SELECT ?, ?", {1}), SqlError);
}

TEST_F(SqliteTest, AFailedTransactionLeavesNothingAndTheNextOneWorks)
{
    const auto db = factory.open("shop.db");
    spawn(db->transaction([](Sql& sql) { addSale(sql, "a"); }));
    // The first insert succeeds and the second breaks the unique column, so b must be taken back
    // too.
    const auto failing = db->transaction([](Sql& sql) {
        addSale(sql, "b");
        addSale(sql, "a");
    });
    spawn(db->transaction([](Sql& sql) { addSale(sql, "c"); }));

    failureOf<SqlError>(failing);
    EXPECT_EQ(await(db->run(&notes)), (QStringList{"a", "c"}));
}

TEST_F(SqliteTest, ClosingFinishesTheWritesThatWait)
{
    auto db = factory.open("shop.db");
    for (int i = 0; i < 20; ++i)
        spawn(db->run([i](Sql& sql) { addSale(sql, QString::number(i)); }));
    // Nothing has awaited the twenty writes, so closing must see them through.
    db.reset();

    db = factory.open("shop.db");
    EXPECT_EQ(await(db->run(&notes)).size(), 20);
}

TEST_F(SqliteTest, AKeyedFileShowsNothingAndOpensOnlyWithItsKey)
{
    auto db = factory.open("shop.db", "kun'ci");
    await(db->run([](Sql& sql) { addSale(sql, "terlihat"); }));

    const auto files = QDir(factory.folder).entryInfoList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // Looks at whatever files lie in the folder while the database is still open, not just the
    // main one.
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("terlihat")) << info.fileName().toStdString();
    }

    db.reset();
    for (const char* wrong : {"", "lain"})
        failureOf<SqlError>(factory.open("shop.db", wrong)->run(&notes));
    // The failed attempts have not harmed the file, and the quote in the key is taken as it
    // stands.
    EXPECT_EQ(await(factory.open("shop.db", "kun'ci")->run(&notes)), QStringList{"terlihat"});
}

} // namespace dg::test
