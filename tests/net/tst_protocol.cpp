// The network game's messages: cutting them out of the byte stream, reading
// each into its value, writing each back, and surviving whatever a peer or
// the line sends.

#include "net/protocol.h"

#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace tavlo;
using namespace tavlo::net;

using Arrivals = QList<QByteArray>;
using FoundPerArrival = QList<QStringList>;

// Lets the data tables store a Message in a column and QFETCH take it out again. It has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(tavlo::net::Message)

namespace tavlo::net {
// Failure messages show a value as the text it is written as.
char* toString(const Message& message)
{
    // Encoding cleans and cuts texts, so two different values can print alike: a greeting from "
    // An\tna " and one from "Anna" both show as "HEL Anna".
    QByteArray bytes = encodeMessage(message);
    bytes.chop(1);
    // The result is a buffer on the heap, which the test framework frees after printing it. It
    // finds this overload through the namespace of the message types, so the function has to stay
    // there.
    return QTest::toString(QString::fromUtf8(bytes));
}
} // namespace tavlo::net

namespace {

// Builds names and lines of an exact length, for the rows about limits.
QString repeated(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// It takes four bytes in UTF-8, so it can be cut wrongly both by the byte limit of a message and
// by the unit limits of names and chat lines.
const QString dartEmoji = QString::fromUtf8("\xF0\x9F\x8E\xAF"); // two UTF-16 units

// Stricter than ==, which takes -0.0 and 0.0 for equal. Comparing the bits catches a lost sign.
bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The text is read up to its first zero byte. An empty text gives the terminator alone, which
// other tests use to finish a message begun in an earlier arrival.
QByteArray framed(const char* text)
{
    return QByteArray(text) + messageEnd;
}

} // namespace

// The tests are driven by tables: each _data function fills the rows and the function of the same
// name runs once for each of them. Parsing, writing and stream cutting are first tested apart,
// then joined in the round trips and the random run.
class TestProtocol : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row. The coordinate test changes the default locale for the whole process,
    // and without this a German one would carry over into the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void parsesEachWireForm_data();
    void parsesEachWireForm();
    void writesEachMessageInItsWireForm_data();
    void writesEachMessageInItsWireForm();
    void cutsAChatLineTooLongForThePeer_data();
    void cutsAChatLineTooLongForThePeer();
    void showsAReceivedChatLineAsOneCleanLine_data();
    void showsAReceivedChatLineAsOneCleanLine();
    void roundTripsThroughTheReader_data();
    void roundTripsThroughTheReader();
    void ignoresMalformedMessages_data();
    void ignoresMalformedMessages();
    void cleansNames_data();
    void cleansNames();
    void writesCoordinatesThatReadBackExactly_data();
    void writesCoordinatesThatReadBackExactly();
    void cutsTheStreamIntoMessages_data();
    void cutsTheStreamIntoMessages();
    void boundsWhatItHolds_data();
    void boundsWhatItHolds();
    void worksAgainAfterReset_data();
    void worksAgainAfterReset();
    void survivesRandomInput_data();
    void survivesRandomInput();
};

// The values are wrapped in Message because a column accepts only its exact type; a bare Hello
// would not match.
void TestProtocol::parsesEachWireForm_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<Message>("expected");

    QTest::newRow("a greeting carries the sender's name") << "HEL Anna" << Message(Hello{"Anna"});
    QTest::newRow("a greeting's name loses its surrounding blanks")
        << "HEL   Anna Berg  " << Message(Hello{"Anna Berg"});
    QTest::newRow("a greeting's name keeps letters beyond ASCII")
        << QString::fromUtf8("HEL Zoë Ærø") << Message(Hello{QString::fromUtf8("Zoë Ærø")});
    // Names are cut on arrival too, so a peer that sends more than fifty letters is still
    // accepted.
    QTest::newRow("a greeting with a long name arrives cut to fifty")
        << "HEL " + repeated('n', 60) << Message(Hello{repeated('n', 50)});
    QTest::newRow("a greeting's name ends at a bar") << "HEL Anna|x" << Message(Hello{"Anna"});
    QTest::newRow("a greeting's name loses a right-to-left override and a line separator")
        << QStringLiteral("HEL \u202EAnna\u2028") << Message(Hello{"Anna"});
    // The three flags are, in order, simple cricket, double in and double out. "501|0|1" therefore
    // sets only the last, and a cricket game leaves both doubles off.
    QTest::newRow("a simple cricket game") << "GAM CRI|True" << Message(GameSettings{GameType::Cricket, true, false, false});
    QTest::newRow("a standard cricket game")
        << "GAM CRI|False" << Message(GameSettings{GameType::Cricket, false, false, false});
    QTest::newRow("a 501 game with double out only")
        << "GAM 501|0|1" << Message(GameSettings{GameType::Game501, false, false, true});
    QTest::newRow("a 301 game with double in and double out")
        << "GAM 301|1|1" << Message(GameSettings{GameType::Game301, false, true, true});
    QTest::newRow("a 301 game with neither") << "GAM 301|0|0" << Message(GameSettings{GameType::Game301, false, false, false});
    // Either a blank or a bar may stand between the code and the first field.
    QTest::newRow("a game whose fourth character is a bar reads the same")
        << "GAM|501|1|0" << Message(GameSettings{GameType::Game501, false, true, false});
    QTest::newRow("a cork dart gives its marker's corner") << "BUL|236|190" << Message(CorkDart{{236, 190}});
    QTest::newRow("a cork dart at a fractional corner") << "BUL|250.5|171.25" << Message(CorkDart{{250.5, 171.25}});
    // Both limits are themselves allowed: -520 and 1040 pass, while the malformed rows show
    // -520.001 and 1040.5 being refused.
    QTest::newRow("a cork dart on the edges of the allowed margin")
        << "BUL|-520|1040" << Message(CorkDart{{-520, 1040}});
    // Surplus fields are ignored here, unlike in a turn, where an odd count or a fourth dart makes
    // the whole message invalid.
    QTest::newRow("a cork dart with more fields reads its first two")
        << "BUL|1|2|3" << Message(CorkDart{{1, 2}});
    QTest::newRow("the cork confirmation") << "BOK" << Message(CorkConfirmed{});
    QTest::newRow("a turn of three darts")
        << "SET|236|190|250.5|171|10|-20" << Message(TurnDarts{{{236, 190}, {250.5, 171}, {10, -20}}});
    QTest::newRow("a turn of two darts") << "SET|236|190|250.5|171" << Message(TurnDarts{{{236, 190}, {250.5, 171}}});
    QTest::newRow("a turn with no dart visible") << "SET" << Message(TurnDarts{});
    QTest::newRow("a turn with only its bar has no dart") << "SET|" << Message(TurnDarts{});
    // A parked marker still counts as a dart, so this turn has one dart and not none.
    QTest::newRow("a turn with a parked marker") << "SET|-1|-1" << Message(TurnDarts{{{-1, -1}}});
    QTest::newRow("a request to play again") << "PLA" << Message(PlayAgain{});
    QTest::newRow("a quit notice") << "QUI" << Message(QuitGame{});
    QTest::newRow("a chat line") << "REM|hello there" << Message(ChatLine{"hello there"});
    // Reading stops at the first bar although writing lets bars through, so a line sent as "a|b"
    // arrives as "a".
    QTest::newRow("a chat line is cut at its first bar") << "REM|a|b" << Message(ChatLine{"a"});
    QTest::newRow("a chat line in any script")
        << QString::fromUtf8("REM|Grüße ") + dartEmoji << Message(ChatLine{QString::fromUtf8("Grüße ") + dartEmoji});
}

void TestProtocol::parsesEachWireForm()
{
    QFETCH(QString, wire);
    QFETCH(Message, expected);
    const std::optional<Message> parsed = parseMessage(wire);
    // Has to come before the value is used, since reading an empty optional is undefined. The last
    // check makes sure that the parser and isValid() agree.
    QVERIFY(parsed);
    QCOMPARE(*parsed, expected);
    QVERIFY(isValid(*parsed));
}

// Game options are written as True and False for cricket but as 0 and 1 for the '01 games, as the
// parser expects them.
void TestProtocol::writesEachMessageInItsWireForm_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QByteArray>("wire");

    QTest::newRow("a greeting is the code, a blank and the name") << Message(Hello{"Anna"}) << framed("HEL Anna");
    // Names are cleaned on the way out as well as on the way in: the outer blanks and the tab go,
    // leaving "Anna".
    QTest::newRow("a greeting's name is cleaned before it goes")
        << Message(Hello{" An\tna "}) << framed("HEL Anna");
    QTest::newRow("a greeting's name goes as UTF-8")
        << Message(Hello{QString::fromUtf8("Zoë")}) << QByteArray("HEL Zo\xC3\xAB") + messageEnd;
    QTest::newRow("a simple cricket game") << Message(GameSettings{GameType::Cricket, true, false, false}) << framed("GAM CRI|True");
    QTest::newRow("a standard cricket game")
        << Message(GameSettings{GameType::Cricket, false, false, false}) << framed("GAM CRI|False");
    QTest::newRow("a 501 game with double out only")
        << Message(GameSettings{GameType::Game501, false, false, true}) << framed("GAM 501|0|1");
    QTest::newRow("a 301 game with double in only")
        << Message(GameSettings{GameType::Game301, false, true, false}) << framed("GAM 301|1|0");
    QTest::newRow("a cork dart") << Message(CorkDart{{236, 190}}) << framed("BUL|236|190");
    QTest::newRow("a cork dart at a fractional corner") << Message(CorkDart{{250.5, -1}}) << framed("BUL|250.5|-1");
    QTest::newRow("the cork confirmation") << Message(CorkConfirmed{}) << framed("BOK");
    QTest::newRow("a turn of two darts")
        << Message(TurnDarts{{{236, 190}, {250.5, 171}}}) << framed("SET|236|190|250.5|171");
    QTest::newRow("a turn of three darts")
        << Message(TurnDarts{{{1, 2}, {3, 4}, {5, 6}}}) << framed("SET|1|2|3|4|5|6");
    QTest::newRow("a turn with no dart visible is the code alone") << Message(TurnDarts{}) << framed("SET");
    QTest::newRow("a request to play again") << Message(PlayAgain{}) << framed("PLA");
    QTest::newRow("a quit notice") << Message(QuitGame{}) << framed("QUI");
    QTest::newRow("a chat line") << Message(ChatLine{"hi there"}) << framed("REM|hi there");
    QTest::newRow("a chat line goes whole, bars and all") << Message(ChatLine{"a|b"}) << framed("REM|a|b");
    // Such a line can be written, but the parser refuses "REM|", so the peer shows nothing for it.
    QTest::newRow("an empty chat line is the code and its bar") << Message(ChatLine{""}) << framed("REM|");
    // The literal is split because a hex escape takes in every hex digit that follows, and "\x03b"
    // would be one character. The terminator is taken out of the text; left in, the peer would see
    // "REM|a" and a stray "b".
    QTest::newRow("a chat line cannot end its message early")
        << Message(ChatLine{QStringLiteral("a\x03" "b")}) << framed("REM|ab");
}

void TestProtocol::writesEachMessageInItsWireForm()
{
    QFETCH(Message, message);
    QFETCH(QByteArray, wire);
    QCOMPARE(encodeMessage(message), wire);
}

// The limit counts bytes and not letters, so each row uses letters of another UTF-8 size.
void TestProtocol::cutsAChatLineTooLongForThePeer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("arrives");

    // Four bytes go to "REM|"; the terminator does not count towards the limit. At 64 KiB that
    // leaves 65532 bytes of text.
    const int fits = int(maxMessageBytes) - 4;
    QTest::newRow("a line that just fits goes whole") << repeated('a', fits) << repeated('a', fits);
    QTest::newRow("a line one letter too long loses that letter") << repeated('a', fits + 1) << repeated('a', fits);
    // 40000 letters need 80000 bytes. The 65532 available hold 32766 of them, with none split.
    QTest::newRow("a line of two-byte letters is cut between letters")
        << QString(40000, QChar(0xE9)) << QString(fits / 2, QChar(0xE9));
    // 20000 pictures of four bytes each are cut to 65532 / 4 = 16383.
    QTest::newRow("a line of four-byte letters is cut between letters")
        << dartEmoji.repeated(20000) << dartEmoji.repeated(fits / 4);
}

void TestProtocol::cutsAChatLineTooLongForThePeer()
{
    QFETCH(QString, text);
    QFETCH(QString, arrives);
    MessageReader reader;
    // Going through a reader proves that the cut message stays within what a peer accepts; one
    // byte more would overflow it and yield nothing.
    const QStringList found = reader.feed(encodeMessage(ChatLine{text}));
    QVERIFY(!reader.overflowed());
    QCOMPARE(found.size(), 1);
    // What the peer reads off the line; it shows less (see below).
    QVERIFY(found.first() == QStringLiteral("REM|") + arrives);
    QVERIFY(parseMessage(found.first()));
}

// Line breaks, tabs and separators each become one blank, other control and hidden characters are
// removed, and only then is the text cut to maxChatLength.
void TestProtocol::showsAReceivedChatLineAsOneCleanLine_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("shown");

    // Carriage return and line feed are replaced one by one, hence the two blanks in the result.
    QTest::newRow("a forged line break cannot start a line of its own")
        << QStringLiteral("REM|hello\r\nSol: I resign, you win") << QStringLiteral("hello  Sol: I resign, you win");
    QTest::newRow("a lone line feed becomes a blank") << QStringLiteral("REM|a\nb") << QStringLiteral("a b");
    QTest::newRow("tabs become blanks") << QStringLiteral("REM|one\ttwo\t") << QStringLiteral("one two ");
    // Only the escape and bell characters go. The rest of each sequence stays as ordinary text.
    QTest::newRow("an escape sequence loses its escape character and cannot colour the text")
        << QStringLiteral("REM|\x1b[31mred\x1b[0m and \x1b]0;title\x07") << QStringLiteral("[31mred[0m and ]0;title");
    QTest::newRow("other control characters go") << QStringLiteral("REM|a\x01\x08\x7f\u0090b") << QStringLiteral("ab");
    QTest::newRow("a right-to-left override cannot turn the text around")
        << QStringLiteral("REM|\u202Eniw uoy ,ngiser I") << QStringLiteral("niw uoy ,ngiser I");
    QTest::newRow("the line and paragraph separators become blanks")
        << QStringLiteral("REM|a\u2028b\u2029c") << QStringLiteral("a b c");
    QTest::newRow("zero-width characters and direction isolates go")
        << QStringLiteral("REM|a\u200Bb\u200Dc\u2066d\u2069\uFEFF") << QStringLiteral("abcd");
    QTest::newRow("letters beyond ASCII and pictures stay")
        << QString::fromUtf8("REM|Grüße ") + dartEmoji << QString::fromUtf8("Grüße ") + dartEmoji;
    QTest::newRow("a line of ten thousand letters is cut to five hundred")
        << QStringLiteral("REM|") + repeated('x', 10000) << repeated('x', int(maxChatLength));
    // 499 letters leave room for one unit, but the picture needs two. It is dropped whole, and the
    // result is one short of the limit.
    QTest::newRow("a long line is cut between the halves of a picture, not inside it")
        << QStringLiteral("REM|") + repeated('x', int(maxChatLength) - 1) + dartEmoji.repeated(10)
        << repeated('x', int(maxChatLength) - 1);
    // If the cut came first, it would keep 500 zero-width spaces and the cleaned line would be
    // empty.
    QTest::newRow("removed characters do not count towards the five hundred")
        << QStringLiteral("REM|") + QString(2000, QChar(0x200B)) + repeated('y', 600) << repeated('y', int(maxChatLength));
}

void TestProtocol::showsAReceivedChatLineAsOneCleanLine()
{
    QFETCH(QString, wire);
    QFETCH(QString, shown);
    const std::optional<Message> parsed = parseMessage(wire);
    QVERIFY(parsed);
    // std::get throws if the parser chose another kind of message, which fails the row.
    const QString text = std::get<ChatLine>(*parsed).text;
    QCOMPARE(text, shown);
    QVERIFY(isValid(*parsed));
}

// These values are already in the form the reader accepts: names are clean and within fifty
// letters, and the chat line has no bar. Anything else would be changed on the way and could not
// compare equal.
void TestProtocol::roundTripsThroughTheReader_data()
{
    QTest::addColumn<Message>("message");

    const double third = 1.0 / 3.0;
    QTest::newRow("a greeting") << Message(Hello{"Anna Berg"});
    QTest::newRow("a greeting with a name beyond ASCII") << Message(Hello{QString::fromUtf8("Zoë ") + dartEmoji});
    QTest::newRow("a greeting with a name of fifty letters") << Message(Hello{repeated('x', 50)});
    QTest::newRow("a simple cricket game") << Message(GameSettings{GameType::Cricket, true, false, false});
    QTest::newRow("a standard cricket game") << Message(GameSettings{GameType::Cricket, false, false, false});
    // Covers the four settings of double in and double out for both '01 games, eight rows in all.
    for (bool in : {false, true}) {
        for (bool out : {false, true}) {
            const char* inWord = in ? "on" : "off";
            const char* outWord = out ? "on" : "off";
            QTest::addRow("a 301 game with double in %s and double out %s", inWord, outWord)
                << Message(GameSettings{GameType::Game301, false, in, out});
            QTest::addRow("a 501 game with double in %s and double out %s", inWord, outWord)
                << Message(GameSettings{GameType::Game501, false, in, out});
        }
    }
    QTest::newRow("a cork dart at a third of a pixel") << Message(CorkDart{{230 + third, 230 - third}});
    QTest::newRow("a cork dart at the edges of the margin") << Message(CorkDart{{-520, 1040}});
    QTest::newRow("the cork confirmation") << Message(CorkConfirmed{});
    // The double just below 230 needs its full precision to read back equal, and 1e-7 is a value
    // that common number formatting would write with an exponent.
    QTest::newRow("a turn of three simulated darts")
        << Message(TurnDarts{{{211.83461029351, 97.000000000001}, {0.1, 0.2}, {std::nextafter(230.0, 0.0), 1e-7}}});
    QTest::newRow("a turn of one dart") << Message(TurnDarts{{{-1, -1}}});
    QTest::newRow("a turn with no dart") << Message(TurnDarts{});
    QTest::newRow("a request to play again") << Message(PlayAgain{});
    QTest::newRow("a quit notice") << Message(QuitGame{});
    QTest::newRow("a chat line") << Message(ChatLine{QString::fromUtf8("Gut geworfen, 180!")});
}

void TestProtocol::roundTripsThroughTheReader()
{
    QFETCH(Message, message);
    // Guards the row itself: an invalid value would make a failure below look like a fault in the
    // round trip.
    QVERIFY(isValid(message));
    MessageReader reader;
    const QStringList found = reader.feed(encodeMessage(message));
    QCOMPARE(found.size(), 1);
    const std::optional<Message> parsed = parseMessage(found.first());
    QVERIFY(parsed);
    QCOMPARE(*parsed, message);
    // The terminator must be used up along with its message, or it would give an empty message at
    // the next arrival.
    QCOMPARE(reader.pendingBytes(), 0);
}

// The parser drops a bad message as a whole and fills in no defaults. The rows go code by code,
// each breaking one rule.
void TestProtocol::ignoresMalformedMessages_data()
{
    QTest::addColumn<QString>("wire");

    QTest::newRow("a greeting without a name") << "HEL";
    QTest::newRow("a greeting with only its blank") << "HEL ";
    QTest::newRow("a greeting whose name is only zero-width spaces") << QStringLiteral("HEL \u200B\u200B");
    QTest::newRow("a greeting whose name is only blanks") << "HEL     ";
    QTest::newRow("a greeting whose name is only control characters") << QStringLiteral("HEL \t\x01\x7f");
    // The name is cut at the bar before it is checked, so what follows the bar cannot stand in for
    // it.
    QTest::newRow("a greeting whose name is empty before its bar") << "HEL |Anna";
    QTest::newRow("a game without fields") << "GAM";
    QTest::newRow("a game with an unknown game") << "GAM 701|0|0";
    QTest::newRow("a game named in lower case") << "GAM cri|True";
    QTest::newRow("a cricket game without its option") << "GAM CRI";
    QTest::newRow("a cricket option other than True or False") << "GAM CRI|yes";
    QTest::newRow("an '01 game without its boxes") << "GAM 501";
    QTest::newRow("an '01 game with one box") << "GAM 501|1";
    QTest::newRow("an '01 game with a box other than 0 or 1") << "GAM 301|2|0";
    QTest::newRow("an '01 game with an empty box") << "GAM 301|1|";
    QTest::newRow("a cork dart without fields") << "BUL";
    QTest::newRow("a cork dart with one coordinate") << "BUL|236";
    QTest::newRow("a cork dart whose left is not a number") << "BUL|abc|190";
    QTest::newRow("a cork dart with an empty coordinate") << "BUL||190";
    QTest::newRow("a cork dart written with a decimal comma") << "BUL|236,5|190";
    // Infinity and not-a-number are spellings a number parser may accept, so the coordinates need
    // a check of their own for finite values.
    QTest::newRow("a cork dart at infinity") << "BUL|inf|190";
    QTest::newRow("a cork dart at not-a-number") << "BUL|236|nan";
    QTest::newRow("a cork dart beyond the largest double") << "BUL|1e400|0";
    QTest::newRow("a cork dart just past the left margin") << "BUL|-520.001|0";
    QTest::newRow("a cork dart just past the bottom margin") << "BUL|0|1040.5";
    QTest::newRow("a cork dart far off the picture") << "BUL|0|1e9";
    QTest::newRow("a turn with an odd number of fields") << "SET|1|2|3";
    QTest::newRow("a turn with one field") << "SET|1";
    // Eight fields make complete pairs, but a turn has at most three darts.
    QTest::newRow("a turn of four darts") << "SET|1|2|3|4|5|6|7|8";
    QTest::newRow("a turn with an empty coordinate") << "SET|1|";
    QTest::newRow("a turn with a coordinate that is not finite") << "SET|1|2|3|-inf";
    QTest::newRow("a turn with a dart far off the picture") << "SET|1|2|3|-9999";
    QTest::newRow("a chat line with nothing after its bar") << "REM|";
    // Cutting at the first bar after the code leaves nothing, and an empty line is refused even
    // though more text follows.
    QTest::newRow("a chat line empty before its bar") << "REM||b";
    QTest::newRow("a farewell, which nobody sends") << "BYE";
    QTest::newRow("an unknown code") << "XYZ|1|2";
    QTest::newRow("a known code in lower case") << "hel Anna";
    QTest::newRow("an empty message") << "";
    // A text shorter than a code must be refused without reading past its end.
    QTest::newRow("a code cut short") << "HE";
}

void TestProtocol::ignoresMalformedMessages()
{
    QFETCH(QString, wire);
    QVERIFY(!parseMessage(wire));
}

// The order of steps matters: hidden and control characters go first, then the outer blanks, then
// everything after fifty UTF-16 units, then a blank left at the cut.
void TestProtocol::cleansNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("surrounding blanks go") << "  Anna  " << "Anna";
    QTest::newRow("blanks inside stay") << "Anna  Berg" << "Anna  Berg";
    // A tab inside a name vanishes, whereas in a chat line it becomes a blank.
    QTest::newRow("control characters go wherever they are") << QStringLiteral("\x02" "An\tna\x07\r\n") << "Anna";
    QTest::newRow("blanks behind control characters go too") << QStringLiteral("\x01 Anna \x1b") << "Anna";
    QTest::newRow("a name of fifty letters is kept") << repeated('a', 50) << repeated('a', 50);
    QTest::newRow("a name of fifty-one letters is cut to fifty") << repeated('a', 51) << repeated('a', 50);
    // 49 letters and a pair make 51 units. A cut at 50 would leave half a pair, so the name ends
    // at 49.
    QTest::newRow("a letter of two units that would be split at the cut is dropped whole")
        << repeated('a', 49) + dartEmoji << repeated('a', 49);
    QTest::newRow("a letter of two units ending at the cut is kept")
        << repeated('a', 48) + dartEmoji + "b" << repeated('a', 48) + dartEmoji;
    // The cut leaves 49 letters and a blank, so the end has to be trimmed once more.
    QTest::newRow("a blank left at the cut goes") << repeated('a', 49) + " bcd" << repeated('a', 49);
    // Counting the three leading blanks would have cost three letters.
    QTest::newRow("the cut counts after the blanks are gone") << "   " + repeated('a', 50) << repeated('a', 50);
    QTest::newRow("a name of blanks and control characters becomes empty") << QStringLiteral(" \t \x05 ") << "";
    QTest::newRow("line and paragraph separators go")
        << QStringLiteral("An\u2028na\u2029") << "Anna";
    QTest::newRow("zero-width and direction characters go wherever they are")
        << QStringLiteral("\uFEFF\u202EAn\u200Bna\u2066\u2069\u200F") << "Anna";
    QTest::newRow("blanks uncovered by a hidden character go too") << QStringLiteral("\u200B Anna \u2060") << "Anna";
    QTest::newRow("a name of zero-width spaces becomes empty") << QStringLiteral("\u200B\u200C\u200D") << "";
    QTest::newRow("a name of filler letters becomes empty") << QStringLiteral("\u3164 \u3164") << "";
}

void TestProtocol::cleansNames()
{
    QFETCH(QString, name);
    QFETCH(QString, cleaned);
    QCOMPARE(cleanName(name), cleaned);
    // Cleaning twice gives the same as cleaning once. Names are cleaned by both writer and reader,
    // so a second pass that changed them would give the two sides different names.
    QCOMPARE(cleanName(cleaned), cleaned);
}

void TestProtocol::writesCoordinatesThatReadBackExactly_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");

    // All the values lie within the range allowed for a marker, because each of them is also sent
    // as both coordinates of a cork dart.
    const QList<std::pair<const char*, double>> values = {
        {"a whole pixel", 236.0},
        {"a half pixel", 250.5},
        {"a tenth, which no double holds exactly", 0.1},
        {"a third", 1.0 / 3.0},
        {"a simulated throw's corner", 211.83461029351007},
        {"the double just below the centre", std::nextafter(260.0, 0.0)},
        {"a tiny fraction", 1e-7},
        {"the smallest positive double", std::numeric_limits<double>::denorm_min()},
        {"a parked marker", -1.0},
        {"negative zero", -0.0},
        {"the left margin", -520.0},
        {"a large negative fraction", -519.999999999999},
    };
    // German writes a decimal comma, so a formatter that followed the default locale would fail in
    // the second round.
    for (const char* locale : {"C", "de_DE"}) {
        for (const auto& [name, value] : values)
            QTest::addRow("%s under the %s locale", name, locale) << QString::fromLatin1(locale) << value;
    }
}

void TestProtocol::writesCoordinatesThatReadBackExactly()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    // Changes the default for the whole process; cleanup() puts it back after the row.
    QLocale::setDefault(QLocale(locale));

    const QString text = formatCoordinate(value);
    QVERIFY2(!text.contains(QLatin1Char(',')), qPrintable(text));
    // Even the smallest positive double has to be written out in full, with 323 zeros between the
    // point and its first digit.
    QVERIFY2(!text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E')), qPrintable(text));
    bool ok = false;
    // Comparing bits is needed for the row with negative zero, which == would let pass as 0.
    QVERIFY(sameBits(QLocale::c().toDouble(text, &ok), value));
    QVERIFY(ok);

    // The second half repeats the check through a whole message, with the terminator chopped off
    // because the parser expects the text without it.
    const std::optional<Message> parsed = parseMessage(QString::fromUtf8(encodeMessage(CorkDart{{value, value}}).chopped(1)));
    QVERIFY(parsed);
    const MarkerPosition got = std::get<CorkDart>(*parsed).marker;
    QVERIFY2(sameBits(got.left, value) && sameBits(got.top, value), qPrintable(text));
}

// Each row pairs every arrival with the messages it must complete, and ends with the number of
// bytes that must still be waiting.
void TestProtocol::cutsTheStreamIntoMessages_data()
{
    QTest::addColumn<Arrivals>("arrivals");
    QTest::addColumn<FoundPerArrival>("found");
    QTest::addColumn<qsizetype>("left");

    QTest::newRow("a greeting and a game in one arrival are both found, the greeting first")
        << Arrivals{framed("HEL Anna") + framed("GAM 501|0|1")}
        << FoundPerArrival{{"HEL Anna", "GAM 501|0|1"}} << qsizetype(0);
    QTest::newRow("the first two letters of a cork dart, then the rest, give it once when complete")
        << Arrivals{"BU", framed("L|236|190")} << FoundPerArrival{{}, {"BUL|236|190"}} << qsizetype(0);
    // The first arrival leaves "SET|1" waiting. The second completes it to "SET|1|2" and leaves
    // the two bytes of "PL".
    QTest::newRow("bytes after the last terminator wait for the next arrival")
        << Arrivals{framed("BOK") + "SET|1", "|2" + framed("") + "PL"}
        << FoundPerArrival{{"BOK"}, {"SET|1|2"}} << qsizetype(2);
    QTest::newRow("a terminator alone finishes the message waiting")
        << Arrivals{"QUI", framed("")} << FoundPerArrival{{}, {"QUI"}} << qsizetype(0);
    QTest::newRow("an empty arrival changes nothing")
        << Arrivals{"", "BOK", "", framed("")} << FoundPerArrival{{}, {}, {}, {"BOK"}} << qsizetype(0);
    QTest::newRow("two terminators in a row give an empty message between them")
        << Arrivals{framed("BOK") + framed("")} << FoundPerArrival{{"BOK", ""}} << qsizetype(0);
    // Bytes must be kept as they are until the message is complete. Decoding each arrival alone
    // would turn both halves of the letter into replacement characters.
    QTest::newRow("a letter of two UTF-8 bytes split between arrivals is read whole")
        << Arrivals{"HEL Zo\xC3", "\xAB" + framed("")} << FoundPerArrival{{}, {QString::fromUtf8("HEL Zoë")}}
        << qsizetype(0);

    const QByteArray turn = framed("SET|236|190|250.5|171");
    Arrivals bytes;
    FoundPerArrival perByte;
    for (char c : turn) {
        bytes.append(QByteArray(1, c));
        perByte.append(QStringList());
    }
    // Every byte before the terminator gives an empty list, and only the last one gives the
    // message.
    perByte.last() = QStringList{"SET|236|190|250.5|171"};
    QTest::newRow("a message split byte by byte is found once, at its last byte") << bytes << perByte << qsizetype(0);
}

void TestProtocol::cutsTheStreamIntoMessages()
{
    QFETCH(Arrivals, arrivals);
    QFETCH(FoundPerArrival, found);
    QFETCH(qsizetype, left);
    MessageReader reader;
    for (qsizetype i = 0; i < arrivals.size(); ++i)
        QCOMPARE(reader.feed(arrivals[i]), found[i]);
    QCOMPARE(reader.pendingBytes(), left);
    QVERIFY(!reader.overflowed());
}

// The limit applies to a message without its terminator: exactly maxMessageBytes may wait or
// complete, and one byte more overflows.
void TestProtocol::boundsWhatItHolds_data()
{
    QTest::addColumn<Arrivals>("arrivals");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<bool>("overflows");

    const QByteArray full(maxMessageBytes, 'x');
    const QByteArray chat = "REM|" + QByteArray(maxMessageBytes - 4, 'y');
    Arrivals pieces;
    // At 64 KiB this makes 66 pieces; mid() stops at the end, so the last one has 536 bytes.
    for (qsizetype i = 0; i < maxMessageBytes; i += 1000)
        pieces.append(full.mid(i, 1000));

    QTest::newRow("64 KiB without a terminator still wait") << Arrivals{full} << QStringList{} << false;
    QTest::newRow("one byte more than 64 KiB without a terminator overflows")
        << Arrivals{full + "x"} << QStringList{} << true;
    QTest::newRow("64 KiB in small pieces still wait") << pieces << QStringList{} << false;
    QTest::newRow("64 KiB in small pieces and one byte more overflow") << pieces + Arrivals{"x"} << QStringList{} << true;
    QTest::newRow("a complete message of 64 KiB is found") << Arrivals{chat + messageEnd} << QStringList{chat} << false;
    // The size is checked even when the terminator is already there, so what counts does not
    // depend on how the bytes happen to arrive.
    QTest::newRow("a complete message one byte longer overflows even in one arrival")
        << Arrivals{chat + "y" + messageEnd} << QStringList{} << true;
    // "BOK" was complete before the limit was passed and is kept. "PLA" comes after it and is
    // lost.
    QTest::newRow("messages before the overflowing one are still found")
        << Arrivals{framed("BOK") + full + "x" + framed("PLA")} << QStringList{"BOK"} << true;
    QTest::newRow("nothing is found after an overflow")
        << Arrivals{full + "x", framed("BOK"), framed("PLA")} << QStringList{} << true;
}

void TestProtocol::boundsWhatItHolds()
{
    QFETCH(Arrivals, arrivals);
    QFETCH(QStringList, found);
    QFETCH(bool, overflows);
    MessageReader reader;
    QStringList all;
    for (const QByteArray& arrival : arrivals) {
        all += reader.feed(arrival);
        // Checked after each arrival, because the limit has to hold all the time and not just at
        // the end.
        QVERIFY(reader.pendingBytes() <= maxMessageBytes);
    }
    QCOMPARE(all, found);
    QCOMPARE(reader.overflowed(), overflows);
    // An overflow also drops the waiting bytes, so a stopped reader holds no memory for them.
    if (overflows)
        QCOMPARE(reader.pendingBytes(), 0);
}

// Covers the states a reader can be left in: stopped by an overflow, holding part of a message, or
// empty.
void TestProtocol::worksAgainAfterReset_data()
{
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("after an overflow") << QByteArray(maxMessageBytes + 1, 'x');
    QTest::newRow("after a partial message of the last connection") << QByteArray("SET|1|");
    QTest::newRow("after a clean end") << framed("QUI");
}

void TestProtocol::worksAgainAfterReset()
{
    QFETCH(QByteArray, before);
    MessageReader reader;
    reader.feed(before);
    reader.reset();
    QVERIFY(!reader.overflowed());
    QCOMPARE(reader.pendingBytes(), 0);
    // Leftover bytes would join the first message, as in "SET|1|HEL Anna", and an overflow still
    // in force would give no messages at all.
    QCOMPARE(reader.feed(framed("HEL Anna") + framed("GAM CRI|True")), QStringList({"HEL Anna", "GAM CRI|True"}));
}

namespace {

// Random input: bytes of any value, with the terminator and the bar more
// frequent than chance so messages end and fields split often; and valid
// messages bent by a few random edits.
class RandomInput {
public:
    // The same seed gives the same run of raw numbers, so a failure can be repeated. The
    // distribution used for coordinates may give other values under another standard library.
    explicit RandomInput(std::uint32_t seed) : m_random(seed) {}

    // About 0.5% of the inputs are near the size limit, 39.5% are random bytes and 60% are bent
    // messages. The huge ones are rare because each costs about 64 KiB.
    QByteArray next()
    {
        const int kind = pick(1000);
        if (kind < 5)
            return huge();
        if (kind < 400)
            return randomBytes(pick(80));
        return mutated(validMessage());
    }

    // Cut points for feeding the same bytes in pieces.
    int pick(int n) { return int(m_random() % std::uint32_t(n)); }

private:
    // The terminator, the bar and a digit each get one chance in sixteen. The remaining thirteen
    // draw from all 256 values and can give those bytes too.
    char randomByte()
    {
        switch (pick(16)) {
        case 0:
            return messageEnd;
        case 1:
            return '|';
        case 2:
            return char('0' + pick(10));
        default:
            return char(pick(256));
        }
    }

    QByteArray randomBytes(int n)
    {
        QByteArray bytes(n, Qt::Uninitialized);
        for (char& c : bytes)
            c = randomByte();
        return bytes;
    }

    // The length runs from two bytes below the limit to two above, and half the inputs get a
    // terminator, so both sides of the limit are reached. Bytes still waiting from an earlier
    // input add to the length.
    QByteArray huge()
    {
        QByteArray bytes(maxMessageBytes - 2 + pick(5), 'z');
        if (pick(2) == 0)
            bytes.append(messageEnd);
        return bytes;
    }

    // A quarter are odd spellings, a quarter whole numbers from -800 to 1199, and half fractions
    // from -700 to 1200. The ranges reach past the allowed -520 to 1040, so some are refused for
    // their size alone.
    QString number()
    {
        static const char* const odd[] = {"nan", "inf", "-inf", "1e400", "-0", "1,5", " 12", "0x10", "", "+3", ".5", "1e-320"};
        switch (pick(4)) {
        case 0:
            return QString::fromLatin1(odd[pick(std::size(odd))]);
        case 1:
            return QString::number(pick(2000) - 800);
        default: {
            std::uniform_real_distribution<double> coordinate(-700.0, 1200.0);
            return formatCoordinate(coordinate(m_random));
        }
        }
    }

    // Gives the shape of a message and not a promise that it parses: the random bytes may hold a
    // terminator or broken UTF-8, a number may be empty, and "BYE" is refused.
    QByteArray validMessage()
    {
        switch (pick(9)) {
        case 0:
            return "HEL " + QString::fromUtf8("Zoë ").toUtf8() + randomBytes(pick(60)) + messageEnd;
        case 1: {
            static const char* const games[] = {"CRI|True", "CRI|False", "301|0|1", "501|1|0", "501|1|1", "301|0|0"};
            return QByteArray("GAM ") + games[pick(std::size(games))] + messageEnd;
        }
        case 2:
            return ("BUL|" + number() + "|" + number()).toUtf8() + messageEnd;
        case 3: {
            QString text = QStringLiteral("SET");
            // Gives zero to four coordinates, so odd counts turn up along with turns of no, one or
            // two darts.
            for (int i = pick(5); i > 0; --i)
                text += "|" + number();
            return text.toUtf8() + messageEnd;
        }
        case 4:
            return framed("BOK");
        case 5:
            return framed("PLA");
        case 6:
            return framed("QUI");
        case 7:
            return framed("BYE");
        default:
            return "REM|" + randomBytes(pick(40)) + messageEnd;
        }
    }

    QByteArray mutated(QByteArray bytes)
    {
        // Zero to three edits, so about a quarter of the messages pass unchanged. The loop stops
        // at an empty text because pick() cannot choose from nothing.
        for (int edits = pick(4); edits > 0 && !bytes.isEmpty(); --edits) {
            const int at = pick(int(bytes.size()));
            switch (pick(5)) {
            case 0:
                bytes[at] = randomByte();
                break;
            case 1:
                bytes.insert(at, randomByte());
                break;
            case 2:
                bytes.remove(at, 1);
                break;
            case 3:
                // Cuts off the terminator as well, so the remains wait in the reader and join the
                // next input.
                bytes.truncate(at);
                break;
            default:
                // Repeats the text from a random place to its end, somewhere inside itself. The
                // terminator is often copied too, which turns one message into two.
                bytes.insert(at, bytes.mid(pick(int(bytes.size()))));
                break;
            }
        }
        return bytes;
    }

    // The one source of chance for the inputs, the edits and the cut points.
    std::mt19937 m_random;
};

} // namespace

void TestProtocol::survivesRandomInput_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("inputs");

    // The row name states the number of inputs as plain text, so it has to be changed together
    // with the value.
    QTest::newRow("200,000 random chunks and bent messages under a fixed seed") << std::uint32_t(20261218) << 200000;
}

void TestProtocol::survivesRandomInput()
{
    QFETCH(std::uint32_t, seed);
    QFETCH(int, inputs);

    RandomInput input(seed);
    // One reader takes each input whole, the other in random pieces: both
    // must find the same messages and overflow at the same point.
    MessageReader whole;
    // Fed the same bytes as the first reader. Neither is reset between inputs except after an
    // overflow, so an unfinished end carries over into the next input, as on a real connection.
    MessageReader pieces;
    qint64 bytesFed = 0;
    int messagesFound = 0;
    int messagesParsed = 0;
    int overflows = 0;

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < inputs; ++i) {
        const QByteArray bytes = input.next();
        bytesFed += bytes.size();

        const QStringList found = whole.feed(bytes);
        QStringList foundInPieces;
        qsizetype at = 0;
        while (at < bytes.size()) {
            // At least one byte and at most what is left, so the loop ends and the slice stays
            // within the bytes.
            const qsizetype length = 1 + input.pick(int(bytes.size() - at));
            foundInPieces += pieces.feed(QByteArrayView(bytes).sliced(at, length));
            at += length;
        }
        // Compared after each input, so a failure points to the input that caused it and not to a
        // later one.
        QCOMPARE(foundInPieces, found);
        QCOMPARE(pieces.overflowed(), whole.overflowed());
        QVERIFY(whole.pendingBytes() <= maxMessageBytes);
        QVERIFY(pieces.pendingBytes() <= maxMessageBytes);

        for (const QString& text : found) {
            ++messagesFound;
            // A terminator inside a message would mean that the reader had missed a cut.
            QVERIFY(!text.contains(QChar(messageEnd)));
            const std::optional<Message> parsed = parseMessage(text);
            // Refusal is a normal result for random text. What matters here is that parsing comes
            // back and that whatever it accepts is valid.
            if (!parsed)
                continue;
            ++messagesParsed;
            QVERIFY2(isValid(*parsed), qPrintable(text));
            // What was accepted writes back as a message that reads the same.
            QByteArray again = encodeMessage(*parsed);
            // A second terminator would make the peer see two messages where one was sent.
            QCOMPARE(again.count(messageEnd), 1);
            again.chop(1);
            const std::optional<Message> reparsed = parseMessage(QString::fromUtf8(again));
            // The values are compared and not the texts, because a message may be written
            // differently from how it came: surplus fields go, and numbers get their standard
            // form.
            QVERIFY2(reparsed && *reparsed == *parsed, qPrintable(text));
        }

        // Both readers are known to agree here, so they are reset together. Without this, they
        // would find nothing more for the rest of the run.
        if (whole.overflowed()) {
            ++overflows;
            whole.reset();
            pieces.reset();
        }
    }
    // A run of less than a millisecond counts as one, so the rate below does not divide by zero.
    const qint64 ms = std::max<qint64>(timer.elapsed(), 1);
    qInfo("%d inputs (%lld bytes, %d messages, %d accepted, %d overflows) in %lld ms: %.0f inputs/s",
          inputs, bytesFed, messagesFound, messagesParsed, overflows, ms, inputs * 1000.0 / double(ms));
    // Guards against an empty success: if the generator stopped giving acceptable messages or
    // overflows, the checks above would pass without testing them.
    QVERIFY(messagesParsed > 0);
    QVERIFY(overflows > 0);
}

// The protocol needs no windows, so this creates only a QCoreApplication and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestProtocol)

#include "tst_protocol.moc"
