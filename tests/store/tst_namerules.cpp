// The rules a typed name must meet before any database is asked: names that
// show as what they are pass, names that hide characters or show nothing are
// refused with their reason.

#include "store/namerules.h"
#include "store/playerstore.h"

#include <QTest>

using namespace tavlo;

// Runs checkNameText over a table of names, each paired with the result expected of it, and checks
// the functions beside it: nameCheckMessage, which words a refusal, and withoutUnshownCharacters,
// which strips a text instead of refusing it. The _data slot fills the table, and Qt Test runs the
// slot of the same name without the suffix once per row. NameCheck travels through that table in a
// QVariant, which is why it is declared as a metatype here. No database is opened.
Q_DECLARE_METATYPE(tavlo::NameCheck)

namespace tavlo {
// QCOMPARE finds this overload by the namespace of its argument, so it has to stand in tavlo. Qt
// Test frees the returned text with delete[], hence the copy made by qstrdup.
char* toString(NameCheck check)
{
    // Indexed by the enumerator's value, so order and length have to follow NameCheck: 0 gives
    // Accepted, 7 gives Failed.
    static const char* const names[] = {"Accepted",       "Blank",          "TooLong", "ControlCharacters",
                                        "HiddenCharacters", "NothingVisible", "InUse",   "Failed"};
    return qstrdup(names[int(check)]);
}
} // namespace tavlo

namespace {

// A character of the first plane between two texts (built so that a byte
// order mark at the start is kept, not read as one).
QString withCharacter(const char* before, char16_t c, const char* after)
{
    // One char16_t is one UTF-16 unit, so a character above U+FFFF cannot be passed here.
    return QString::fromUtf8(before) + QChar(c) + QString::fromUtf8(after);
}

} // namespace

class TestNameRules : public QObject {
    Q_OBJECT

private slots:
    void aNameIsCheckedForWhatItShows_data();
    void aNameIsCheckedForWhatItShows();
    void everyRefusalHasItsOwnText();
    void unshownCharactersAreRemovedAndTheRestKept();
};

void TestNameRules::aNameIsCheckedForWhatItShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<NameCheck>("check");

    using C = NameCheck;
    QTest::newRow("a plain name is accepted") << "Ann" << C::Accepted;
    QTest::newRow("letters with accents are accepted") << QString::fromUtf8("Zoë Ærø") << C::Accepted;
    QTest::newRow("a name written right to left is accepted") << QString::fromUtf8("שרה") << C::Accepted;
    QTest::newRow("Chinese letters are accepted") << QString::fromUtf8("王芳") << C::Accepted;
    QTest::newRow("a name of signs only is accepted") << "!!!" << C::Accepted;
    // These four bytes are U+1F3AF, which QString holds as two surrogates; neither half may be
    // judged alone.
    QTest::newRow("a letter beyond the first plane is accepted") << QString::fromUtf8("\xF0\x9F\x8E\xAF Ann")
                                                                 << C::Accepted;
    // This row and the next two pin the edges of the refused ranges: U+200A lies one below U+200B,
    // U+2010 one above U+200F, and U+202F one above U+202E.
    QTest::newRow("a hair space just below the zero-width space is accepted")
        << withCharacter("Ann", 0x200A, "Berg") << C::Accepted;
    QTest::newRow("a hyphen just above the direction marks is accepted")
        << withCharacter("Ann", 0x2010, "Berg") << C::Accepted;
    QTest::newRow("a narrow no-break space just above the overrides is accepted")
        << withCharacter("Ann", 0x202F, "Berg") << C::Accepted;

    QTest::newRow("a name of blanks is blank") << "   " << C::Blank;
    // Unicode files U+2028 and U+2029 as separators, not as control characters, so a test of the
    // control category alone would miss them.
    QTest::newRow("a line separator is a control character") << withCharacter("Ann", 0x2028, "") << C::ControlCharacters;
    QTest::newRow("a paragraph separator is a control character") << withCharacter("Ann", 0x2029, "")
                                                                  << C::ControlCharacters;
    // This name also shows nothing; the hidden character is the reason that has to be given.
    QTest::newRow("a name of one zero-width space is refused") << withCharacter("", 0x200B, "") << C::HiddenCharacters;
    QTest::newRow("a zero-width joiner inside is refused") << withCharacter("An", 0x200D, "n") << C::HiddenCharacters;
    QTest::newRow("a right-to-left mark is refused") << withCharacter("Ann", 0x200F, "") << C::HiddenCharacters;
    QTest::newRow("a left-to-right embedding is refused") << withCharacter("", 0x202A, "Ann") << C::HiddenCharacters;
    // Shown on screen, the override turns "reB" around, so the name would read as AnnBer.
    QTest::newRow("a right-to-left override is refused") << withCharacter("Ann", 0x202E, "reB") << C::HiddenCharacters;
    QTest::newRow("a word joiner is refused") << withCharacter("An", 0x2060, "n") << C::HiddenCharacters;
    QTest::newRow("an invisible plus is refused") << withCharacter("An", 0x2064, "n") << C::HiddenCharacters;
    QTest::newRow("a left-to-right isolate is refused") << withCharacter("", 0x2066, "Ann") << C::HiddenCharacters;
    QTest::newRow("a pop of an isolate is refused") << withCharacter("Ann", 0x2069, "") << C::HiddenCharacters;
    QTest::newRow("a byte order mark is refused") << withCharacter("", 0xFEFF, "Ann") << C::HiddenCharacters;
    // Unicode counts U+3164 as a letter although it draws nothing, so being a letter cannot be
    // taken as proof of being visible.
    QTest::newRow("a name of filler letters shows nothing") << withCharacter("", 0x3164, "") + QChar(0x3164)
                                                            << C::NothingVisible;
    QTest::newRow("a blank Braille pattern shows nothing") << withCharacter(" ", 0x2800, " ") << C::NothingVisible;
    QTest::newRow("a lone combining accent shows nothing") << withCharacter("", 0x0301, "") << C::NothingVisible;
    // The soft hyphen is a format character like many refused above, yet the expected reason is
    // that nothing shows, not that something is hidden.
    QTest::newRow("a soft hyphen alone shows nothing") << withCharacter("", 0x00AD, "") << C::NothingVisible;
}

void TestNameRules::aNameIsCheckedForWhatItShows()
{
    QFETCH(QString, name);
    QFETCH(NameCheck, check);
    QCOMPARE(checkNameText(name), check);
}

void TestNameRules::everyRefusalHasItsOwnText()
{
    QStringList texts;
    // Accepted and Failed are left out, so this test says nothing about their texts.
    for (NameCheck check : {NameCheck::Blank, NameCheck::TooLong, NameCheck::ControlCharacters,
                            NameCheck::HiddenCharacters, NameCheck::NothingVisible, NameCheck::InUse}) {
        const QString text = nameCheckMessage(check);
        QVERIFY(!text.isEmpty());
        QVERIFY2(!texts.contains(text), qPrintable(text));
        texts << text;
    }
}

void TestNameRules::unshownCharactersAreRemovedAndTheRestKept()
{
    QString spoofed = QStringLiteral("\u202E") + QStringLiteral("An\u200Bn\u2028\u2029\tB") + QChar(0xFEFF);
    spoofed += QString::fromUtf8("\xF0\x9F\x8E\xAF");
    // Six characters go: the override, the zero-width space, both separators, the tab and the byte
    // order mark. The surrogate pair at the end must survive whole.
    QCOMPARE(withoutUnshownCharacters(spoofed), QStringLiteral("AnnB") + QString::fromUtf8("\xF0\x9F\x8E\xAF"));
    // At most the space is left after the removal, and a space does not count as visible.
    QVERIFY(!hasVisibleCharacter(withoutUnshownCharacters(QStringLiteral("\u200B\u200C\u2066 \u2069"))));
}

QTEST_GUILESS_MAIN(TestNameRules)
#include "tst_namerules.moc"
