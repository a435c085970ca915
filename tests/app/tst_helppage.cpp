// The help page speaks the language of the program's texts: German when the
// texts are German, English otherwise; both pages are built into the program
// and lead to the same sections.

#include "app/helpwindow.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

using namespace tavlo;

namespace {

// Checks the two built-in help pages in two ways: as raw HTML read from the resources, and as a
// HelpWindow shows them. The raw checks start from pageText and collect anchor and link names into
// sets, so the pages are compared without regard to order or repetition. The check through the
// window first sets the default locale, which decides the page defaultHelpFile names.
QString pageText(const QString& resource)
{
    QFile file(resource);
    // A page that cannot be opened comes back as an empty string, so callers have to check that
    // they got some text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The names of a page's anchors (<a name="...">), or, with links, the
// sections its links lead to (href="#...").
QSet<QString> names(const QString& page, const QString& pattern)
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(page);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

QSet<QString> anchors(const QString& page)
{
    // The pattern wants name as the first attribute, one space after the a; an anchor written
    // otherwise is not found.
    return names(page, QStringLiteral("<a name=\"([^\"]+)\""));
}

QSet<QString> links(const QString& page)
{
    // The # stays outside the captured part, so the names match those of anchors(). Links that do
    // not begin with # are passed over.
    return names(page, QStringLiteral("href=\"#([^\"]+)\""));
}

} // namespace

class TestHelpPage : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well, so the German locale of one row does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void bothPagesAreBuiltIntoTheProgramWithTheVersionFilledIn_data();
    void bothPagesAreBuiltIntoTheProgramWithTheVersionFilledIn();
    void theGermanPageIsShownWhenTheTextsAreGerman_data();
    void theGermanPageIsShownWhenTheTextsAreGerman();
    void bothPagesHaveTheSameSectionsAndEveryLinkLeadsToOne();
};

void TestHelpPage::bothPagesAreBuiltIntoTheProgramWithTheVersionFilledIn_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("English") << QStringLiteral(":/help/tavlo.html");
    QTest::newRow("German") << QStringLiteral(":/help/tavlo_de.html");
}

void TestHelpPage::bothPagesAreBuiltIntoTheProgramWithTheVersionFilledIn()
{
    QFETCH(QString, resource);
    const QString page = pageText(resource);
    QVERIFY2(!page.isEmpty(), qPrintable(resource));
    // The version is written out here and has to change together with the one filled into the
    // pages.
    QVERIFY(page.contains(QStringLiteral("1.0.4")));
    QVERIFY2(!page.contains(QRegularExpression(QStringLiteral("@[A-Z_]+@"))), "a placeholder is left");
}

void TestHelpPage::theGermanPageIsShownWhenTheTextsAreGerman_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral(":/help/tavlo_de.html")
                            << QStringLiteral("Tavlo! Hilfe") << QStringLiteral("Was Tavlo! ist");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                             << QStringLiteral(":/help/tavlo.html") << QStringLiteral("Tavlo! Help")
                             << QStringLiteral("What Tavlo! is");
    // A language without a page of its own gets the English one.
    QTest::newRow("another language") << QLocale(QLocale::Italian, QLocale::Italy)
                                      << QStringLiteral(":/help/tavlo.html") << QStringLiteral("Tavlo! Help")
                                      << QStringLiteral("What Tavlo! is");
}

void TestHelpPage::theGermanPageIsShownWhenTheTextsAreGerman()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QFETCH(QString, heading);

    // The language of the texts is the default locale, set at start.
    QLocale::setDefault(locale);
    QCOMPARE(defaultHelpFile(), fileName);
    HelpWindow help;
    help.open(defaultHelpFile());
    QCOMPARE(help.browser()->documentTitle(), title);
    QVERIFY(help.browser()->toPlainText().contains(heading));
}

void TestHelpPage::bothPagesHaveTheSameSectionsAndEveryLinkLeadsToOne()
{
    const QString english = pageText(QStringLiteral(":/help/tavlo.html"));
    const QString german = pageText(QStringLiteral(":/help/tavlo_de.html"));
    // Two unreadable pages would give two empty sets and pass the comparisons below; this keeps
    // that from happening.
    QVERIFY(anchors(english).size() > 20);
    QCOMPARE(anchors(german), anchors(english));
    for (const QString* page : {&english, &german}) {
        // Links to a and b with anchors a and c leave b, which fails. The unlinked c is allowed.
        const QSet<QString> missing = links(*page) - anchors(*page);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join(u' ')));
    }
}

QTEST_MAIN(TestHelpPage)
#include "tst_helppage.moc"
