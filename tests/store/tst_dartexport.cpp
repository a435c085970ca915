// The CSV file of every recorded dart: its text, and what a cancelled or a
// failed export leaves behind.

#include "board/geometry.h"
#include "progress/dartcsv.h"
#include "store/database.h"
#include "support/fakeprompter.h"
#include "support/testdatabase.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// A language in which every text of the window reads differently.
class OtherLanguage : public QTranslator {
public:
    // A QTranslator that has loaded nothing counts as empty, and QCoreApplication refuses to
    // install an empty one.
    bool isEmpty() const override { return false; }
    // Answers for every context, so a heading or a dart's name that went through translation would
    // show up in the file as, say, ~Bull.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("~") + QString::fromUtf8(source);
    }
};

} // namespace

// Each test fills a new database by SQL through seed(), hands exportDarts() the name of the
// database file rather than the open connection, and then looks at the folder and at the bytes
// written. Outcomes come back as a value; the prompter is there to prove that no box is shown.
class TestDartExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsAreQuotedOnlyWhenTheyMustBe_data();
    void fieldsAreQuotedOnlyWhenTheyMustBe();
    void aTextASpreadsheetWouldRunIsWrittenAsText_data();
    void aTextASpreadsheetWouldRunIsWrittenAsText();
    void namesThatLookLikeFormulasAreGuardedAndNumbersStayNumbers();
    void aFewDartsAreWrittenInDateOrderWithEveryColumn_data();
    void aFewDartsAreWrittenInDateOrderWithEveryColumn();
    void aTrainingGamesDartsNameTheirGameAtTheEndOfTheLine_data();
    void aTrainingGamesDartsNameTheirGameAtTheEndOfTheLine();
    void aCancelledExportLeavesNoFile_data();
    void aCancelledExportLeavesNoFile();
    void anExportStoppedWhileItReadsWritesNothing();
    void aFailedExportSaysWhyAndWritesNothing_data();
    void aFailedExportSaysWhyAndWritesNothing();

private:
    void seed();
    // Inside the environment's own root, whose listing the tests compare to find leftovers.
    QString exportFile() const { return QDir(m_env->root()).filePath(QStringLiteral("darts.csv")); }

    std::unique_ptr<TestEnvironment> m_env;
    // One prompter serves all tests of the class, which is why init() clears it.
    FakePrompter m_prompter;
    std::unique_ptr<Database> m_db;
};

void TestDartExport::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_prompter.clear();
    m_db = freshDatabase(*m_env, m_prompter);
    QVERIFY(m_db);
}

void TestDartExport::cleanup()
{
    // This holds for the failing exports too: they give their reason in the outcome and show
    // nothing.
    QVERIFY(m_prompter.shown.isEmpty());
    // The database goes before the environment it was made in.
    m_db.reset();
    m_env.reset();
}

// Kim practised Double 16 after a 501 game against Lee that evening; Bob's
// darts are not Kim's.
void TestDartExport::seed()
{
    // The name has a comma and quotes, so that each line of the file needs the quoting of CSV. It
    // is bound as a value, which spares escaping it for SQL as well.
    runFixture(*m_db, QStringLiteral("insert into players (id, creationdate, name) values (1, '2025-01-01 10:00:00', "
                                     "?), (2, '2025-01-01 10:00:00', 'Bob')"),
               {QStringLiteral("Kim \"Darts\", Jr.")});
    // Bob's target 9 has the same time, value and ring as Kim's target 7. Nothing but the player
    // tells them apart, so an export that forgot to filter would gain a line.
    runFixture(*m_db, QStringLiteral("insert into statstargets (id, creationdate, players_id, targetValue, targetRing) "
                                     "values (7, '2025-03-04 20:00:00', 1, 16, 2), "
                                     "(8, '2025-03-04 20:05:00', 1, 25, 1), (9, '2025-03-04 20:00:00', 2, 16, 2)"));
    // Taken from the board's geometry, so the first practice dart lies exactly on its aim and its
    // distance is 0.
    const BoardPoint d16 = aimPoint(TargetRing::Double, 16);
    // The distance 310.5 of the second dart is not the one between its point and the aim, which
    // would be about 444 pixels. The expected line shows 310.500, so the stored distance is what
    // the file must carry.
    runFixture(*m_db, QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring) "
                                     "values (1, 7, 0, ?, ?, 0, 16, 2), (1, 7, 1, 0, 300, 310.5, 0, -999), "
                                     "(1, 8, 0, 1, 1, 1.41421, 50, 1), (2, 9, 0, 0, 0, 1, 50, 1)"),
               {d16.x, d16.y});
    runFixture(*m_db, QStringLiteral("insert into games (id, creationdate, players_id, gametype, skill, opponent, "
                                     "result, throws, points, bestset, outset) values "
                                     "(3, '2025-03-04 19:00:00', 1, 3, 2, 'Lee, \"the\" Arrow', 'W', 3, 501, 60, 0)"));
    // A bull is stored here as 25 in ring 2, and among the practice darts above as 50 in ring 1;
    // both must come out as Bull with a score of 50. The darts have dartseq 1 and 0, yet each is
    // expected as dart 1, being the only one of its turn.
    runFixture(*m_db, QStringLiteral("insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, x, "
                                     "y, dist, score, ring, targetscore, targetring) values "
                                     "('2025-03-04 19:00:10', 3, 1, 0, 1, 2, -3, 3.60555, 25, 2, 25, 1), "
                                     "('2025-03-04 19:01:00', 3, 1, 1, 0, 0, 118, 0, 20, 3, 20, 3)"));
}

void TestDartExport::fieldsAreQuotedOnlyWhenTheyMustBe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("a plain name stays as it is") << "Kim" << QByteArray("Kim");
    QTest::newRow("a comma is quoted") << "Kim, Jr." << QByteArray("\"Kim, Jr.\"");
    // The three quotes at the end are the doubled quote of the name and the one that closes the
    // field.
    QTest::newRow("a quote is doubled inside quotes") << "Kim \"K\"" << QByteArray("\"Kim \"\"K\"\"\"");
    QTest::newRow("a line break is quoted") << "two\r\nlines" << QByteArray("\"two\r\nlines\"");
    // One letter becomes the two bytes C3 AB, and needs no quotes.
    QTest::newRow("letters beyond ASCII are UTF-8") << QString::fromUtf8("Zoë") << QByteArray("Zo\xc3\xab");
}

void TestDartExport::fieldsAreQuotedOnlyWhenTheyMustBe()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QCOMPARE(csvField(text), field);
}

void TestDartExport::aTextASpreadsheetWouldRunIsWrittenAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    // Spreadsheets take a cell that begins with one of these signs for a formula. The apostrophe
    // in front makes it text, and as long as the field holds no comma, quote or line break it
    // needs no quotes.
    QTest::newRow("an equals sign first gets an apostrophe") << "=1+2" << QByteArray("'=1+2");
    QTest::newRow("a plus sign first gets an apostrophe") << "+1" << QByteArray("'+1");
    QTest::newRow("a minus sign first gets an apostrophe") << "-2+3" << QByteArray("'-2+3");
    QTest::newRow("an at sign first gets an apostrophe") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    QTest::newRow("a tab first gets an apostrophe") << "\tx" << QByteArray("'\tx");
    // Two rules meet: the sign at the start asks for the apostrophe, the line break for the
    // quotes. The apostrophe goes inside, because a spreadsheet strips the quotes before it looks
    // at the first character.
    QTest::newRow("a carriage return first gets an apostrophe and quotes") << "\rx" << QByteArray("\"'\rx\"");
    QTest::newRow("a formula with commas and quotes is guarded, then quoted")
        << "=HYPERLINK(\"http://evil.example/\",\"x\")"
        << QByteArray("\"'=HYPERLINK(\"\"http://evil.example/\"\",\"\"x\"\")\"");
    // Only the first character decides, so ordinary names with such signs further on are not
    // changed.
    QTest::newRow("the same signs later in a name are left alone") << "Kim=K+1-2@3" << QByteArray("Kim=K+1-2@3");
    QTest::newRow("a blank before an equals sign is left alone") << " =1" << QByteArray(" =1");
    QTest::newRow("an empty text stays empty") << "" << QByteArray();
}

void TestDartExport::aTextASpreadsheetWouldRunIsWrittenAsText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QCOMPARE(csvField(text), field);
}

void TestDartExport::namesThatLookLikeFormulasAreGuardedAndNumbersStayNumbers()
{
    seed();
    // The opponent as a network game stores the name the other side sent.
    runFixture(*m_db, QStringLiteral("update games set opponent = ? where id = 3"), {QStringLiteral("@SUM(1+1)")});
    // The player's column is filled from the name passed here and not from the players table,
    // where seed() stored another one.
    const DartExportOutcome outcome = exportDarts(
        m_db->fileName(), 1, QStringLiteral("=HYPERLINK(\"http://evil.example/\",\"x\")"), false, exportFile(), {});
    QCOMPARE(outcome.kind, DartExportOutcome::Written);
    QFile file(exportFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Lines end in CR LF, so each piece keeps its \r, and the end of the last line adds an empty
    // piece: a heading, five darts and that piece make 7.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 7);
    const QByteArray player = "\"'=HYPERLINK(\"\"http://evil.example/\"\",\"\"x\"\")\"";
    // The opponent gets an apostrophe but no quotes, having no comma. The coordinate -3.000 also
    // begins with a minus sign and stays bare, because it is a number the program wrote and not a
    // text somebody typed.
    QCOMPARE(lines[1], "2025-03-04 19:00:10,game," + player + ",'@SUM(1+1),3,0,1,25,0.000,0.000,2.000,-3.000,"
                       "0.0644,-0.0965,Bull,50,3.606,0.1160,,\r");
    QCOMPARE(lines[3], "2025-03-04 20:00:00,practice," + player + ",,,1,1,Double 16,-158.567,-115.206,-158.567,"
                       "-115.206,-5.1024,-3.7071,Double 16,32,0.000,0.0000,,\r");
}

void TestDartExport::aFewDartsAreWrittenInDateOrderWithEveryColumn_data()
{
    QTest::addColumn<bool>("centimetres");
    QTest::addColumn<bool>("otherLanguage");
    QTest::addColumn<QByteArray>("expected");
    // Game darts come first because they were thrown at 19:00, practice darts follow from 20:00
    // with opponent and game_id left empty. One pixel is about 0.03218 inch, so the 118 pixels of
    // Triple 20 give 3.7970. The y axis points up: the 20 lies at a positive y.
    const QByteArray inInches(
        "date,mode,player,opponent,game_id,turn,dart,target,aim_x_px,aim_y_px,x_px,y_px,x_in,y_in,text,score,"
        "distance_px,distance_in,training,training_id\r\n"
        "2025-03-04 19:00:10,game,\"Kim \"\"Darts\"\", Jr.\",\"Lee, \"\"the\"\" Arrow\",3,0,1,25,0.000,0.000,2.000,"
        "-3.000,0.0644,-0.0965,Bull,50,3.606,0.1160,,\r\n"
        "2025-03-04 19:01:00,game,\"Kim \"\"Darts\"\", Jr.\",\"Lee, \"\"the\"\" Arrow\",3,1,1,Triple 20,0.000,"
        "118.000,0.000,118.000,0.0000,3.7970,Triple 20,60,0.000,0.0000,,\r\n"
        "2025-03-04 20:00:00,practice,\"Kim \"\"Darts\"\", Jr.\",,,1,1,Double 16,-158.567,-115.206,-158.567,-115.206,"
        "-5.1024,-3.7071,Double 16,32,0.000,0.0000,,\r\n"
        "2025-03-04 20:00:00,practice,\"Kim \"\"Darts\"\", Jr.\",,,1,2,Double 16,-158.567,-115.206,0.000,300.000,"
        "0.0000,9.6535,Missed board,0,310.500,9.9913,,\r\n"
        "2025-03-04 20:05:00,practice,\"Kim \"\"Darts\"\", Jr.\",,,2,1,25/Bull,0.000,0.000,1.000,1.000,0.0322,"
        "0.0322,Bull,50,1.414,0.0455,,\r\n");
    QTest::newRow("in inches") << false << false << inInches;
    QTest::newRow("in any language the window shows the file reads the same") << false << true << inInches;
    // Only the heading is given for centimetres, and the test then compares just the beginning of
    // the file.
    QTest::newRow("in centimetres the unit's columns change") << true << false << QByteArray(
        "date,mode,player,opponent,game_id,turn,dart,target,aim_x_px,aim_y_px,x_px,y_px,x_cm,y_cm,text,score,"
        "distance_px,distance_cm,training,training_id\r\n");
}

void TestDartExport::aFewDartsAreWrittenInDateOrderWithEveryColumn()
{
    QFETCH(bool, centimetres);
    QFETCH(bool, otherLanguage);
    QFETCH(QByteArray, expected);
    seed();
    // A QTranslator takes itself out of the application when it is destroyed, so the language is
    // gone after this test even if a check fails on the way.
    OtherLanguage language;
    if (otherLanguage)
        QVERIFY(QCoreApplication::installTranslator(&language));
    // Starting at -1 tells a function that was never called from one that was told 0.
    qint64 lastDone = -1;
    qint64 lastTotal = -1;
    const DartExportOutcome outcome =
        exportDarts(m_db->fileName(), 1, QStringLiteral("Kim \"Darts\", Jr."), centimetres, exportFile(),
                    [&](qint64 done, qint64 total) {
                        lastDone = done;
                        lastTotal = total;
                        return true;
                    });
    QCOMPARE(outcome.kind, DartExportOutcome::Written);
    // Kim's two game darts and three practice darts; Bob's dart is not counted. The last call for
    // progress must reach the same total.
    QCOMPARE(outcome.darts, 5);
    QCOMPARE(lastDone, 5);
    QCOMPARE(lastTotal, 5);
    QFile file(exportFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    if (centimetres)
        QVERIFY2(written.startsWith(expected), written.constData());
    else
        QCOMPARE(written, expected);
}

void TestDartExport::aTrainingGamesDartsNameTheirGameAtTheEndOfTheLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Around the Clock") << 1 << QByteArray("Around the Clock");
    // The apostrophe here is not at the start and is no reason for quotes, so the name is written
    // as it is.
    QTest::newRow("Bob's 27") << 2 << QByteArray("Bob's 27");
    QTest::newRow("checkout practice") << 3 << QByteArray("Checkout Practice");
    QTest::newRow("Doubles") << 4 << QByteArray("Doubles");
}

void TestDartExport::aTrainingGamesDartsNameTheirGameAtTheEndOfTheLine()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    seed();
    // Kim's bull target was aimed at in training game 12; Double 16 was
    // practised as before.
    runFixture(*m_db, QStringLiteral("insert into trainings (id, creationdate, players_id, kind, variant, score, "
                                     "darts) values (12, '2025-03-04 20:05:00', 1, ?, 0, 30, 1)"),
               {kind});
    // This row is what ties target 8 to training 12. Target 7 has none, and its darts keep the
    // last two columns empty.
    runFixture(*m_db, QStringLiteral("insert into trainingtargets (trainings_id, statstargets_id, targetring) "
                                     "values (12, 8, 2)"));
    QCOMPARE(exportDarts(m_db->fileName(), 1, QStringLiteral("Kim"), false, exportFile(), {}).kind,
             DartExportOutcome::Written);
    QFile file(exportFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Still five darts: looking up the training must not double a dart or drop those without one.
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines[0].endsWith(",distance_px,distance_in,training,training_id\r"));
    // The columns before stay as they were.
    QCOMPARE(lines[5], "2025-03-04 20:05:00,practice,Kim,,,2,1,25/Bull,0.000,0.000,1.000,1.000,0.0322,0.0322,Bull,50,"
                       "1.414,0.0455," + name + ",12\r");
    QVERIFY(lines[3].endsWith(",Double 16,32,0.000,0.0000,,\r"));
}

void TestDartExport::aCancelledExportLeavesNoFile_data()
{
    QTest::addColumn<bool>("existed");
    QTest::newRow("no file is created") << false;
    QTest::newRow("a file of the same name keeps what it held") << true;
}

void TestDartExport::aCancelledExportLeavesNoFile()
{
    QFETCH(bool, existed);
    seed();
    // The braces close the file, and so write out its text, before the export begins.
    if (existed) {
        QFile before(exportFile());
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write("kept\n");
    }
    int asked = 0;
    const DartExportOutcome outcome =
        exportDarts(m_db->fileName(), 1, QStringLiteral("Kim"), false, exportFile(), [&](qint64, qint64) {
            // The first false ends the export, so the question is not put a second time.
            ++asked;
            return false;
        });
    QCOMPARE(outcome.kind, DartExportOutcome::Cancelled);
    QCOMPARE(asked, 1);
    // Hidden files are listed too, so that a temporary file left beside the target under a similar
    // name would be found.
    QCOMPARE(QDir(m_env->root()).entryList({QStringLiteral("darts*")}, QDir::Files | QDir::Hidden),
             existed ? QStringList{QStringLiteral("darts.csv")} : QStringList{});
    if (existed) {
        QFile after(exportFile());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("kept\n"));
    }
}

void TestDartExport::anExportStoppedWhileItReadsWritesNothing()
{
    seed();
    int asked = 0;
    int looked = 0;
    // The two functions answer in opposite senses: true from the first means go on, true from the
    // second means stop. The first always agrees here, so the cancelling can come only from the
    // second.
    const DartExportOutcome outcome = exportDarts(
        m_db->fileName(), 1, QStringLiteral("Kim"), false, exportFile(),
        [&](qint64, qint64) {
            ++asked;
            return true;
        },
        [&] {
            ++looked;
            return true;
        });
    QCOMPARE(outcome.kind, DartExportOutcome::Cancelled);
    // Stopping is the user's wish and no failure, so there is no reason to tell.
    QVERIFY(outcome.reason.isEmpty());
    QVERIFY(looked >= 1);
    QVERIFY(asked <= 1);
    QCOMPARE(QDir(m_env->root()).entryList({QStringLiteral("darts*")}, QDir::Files | QDir::Hidden), QStringList{});
}

void TestDartExport::aFailedExportSaysWhyAndWritesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a folder that does not exist") << "no such folder/darts.csv";
    QTest::newRow("a name that belongs to a folder") << "a folder";
}

void TestDartExport::aFailedExportSaysWhyAndWritesNothing()
{
    QFETCH(QString, target);
    seed();
    // Made for both rows of the test and before the listing is taken, so it belongs to what must
    // be the same afterwards.
    QVERIFY(QDir(m_env->root()).mkdir(QStringLiteral("a folder")));
    const QStringList before = QDir(m_env->root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const DartExportOutcome outcome = exportDarts(m_db->fileName(), 1, QStringLiteral("Kim"), false,
                                                  QDir(m_env->root()).filePath(target), {});
    QCOMPARE(outcome.kind, DartExportOutcome::Failed);
    QVERIFY(!outcome.reason.isEmpty());
    // The whole folder is compared, not just names like darts.csv, since the targets differ and a
    // leftover could have another name.
    QCOMPARE(QDir(m_env->root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(QDir(QDir(m_env->root()).filePath(QStringLiteral("a folder"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestDartExport)
#include "tst_dartexport.moc"
