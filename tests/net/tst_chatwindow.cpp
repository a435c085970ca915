// The chat window: the transcript it keeps when lines come by the thousand,
// and where it opens beside the main window.

#include "net/chatwindow.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace tavlo::net;

namespace {

QString line(int i)
{
    return QStringLiteral("Pia: line %1").arg(i);
}

// Reads the text box itself, one entry per text block, so that what is on show can be checked
// apart from what transcript() returns.
QStringList boxLines(const ChatWindow& chat)
{
    QStringList lines;
    for (QTextBlock block = chat.transcriptBox()->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

} // namespace

class TestChatWindow : public QObject {
    Q_OBJECT

private slots:
    void keepsTheLastThousandLinesUnderANote_data();
    void keepsTheLastThousandLinesUnderANote();
    void opensBesideItsOwnerAndOffTheBoard_data();
    void opensBesideItsOwnerAndOffTheBoard();
};

void TestChatWindow::keepsTheLastThousandLinesUnderANote_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("firstKept");

    // In each row firstKept is sent - 1000 + 1, so 25000 lines sent leave 24001 as the oldest one
    // kept.
    QTest::newRow("a thousand lines are all kept, with no note") << 1000 << 1;
    QTest::newRow("one line more drops the first under the note") << 1001 << 2;
    QTest::newRow("a flood keeps its last thousand lines under the note") << 25000 << 24001;
}

void TestChatWindow::keepsTheLastThousandLinesUnderANote()
{
    QFETCH(int, sent);
    QFETCH(int, firstKept);
    QWidget owner;
    owner.resize(751, 560);
    owner.show();
    ChatWindow chat(&owner);
    // All in one go, as a burst from the peer arrives.
    for (int i = 1; i <= sent; ++i)
        chat.displayMessage(QStringLiteral("Pia"), QStringLiteral("line %1").arg(i));
    QVERIFY(chat.isVisible());

    QStringList expected;
    // A first kept line above 1 means that something was dropped, and only then does the note take
    // the top line.
    if (firstKept > 1)
        expected << ChatWindow::droppedNote();
    for (int i = firstKept; i <= sent; ++i)
        expected << line(i);
    // The transcript ends every line with CR LF, the last one too, and is compared at once, with
    // no wait.
    QCOMPARE(chat.transcript(), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // The box may lag behind the transcript, so the event loop runs until the newest line shows;
    // only then is the whole box compared.
    QTRY_COMPARE(boxLines(chat).last(), line(sent));
    QCOMPARE(boxLines(chat), expected);

    // Later lines go on at the bottom, the note stays alone at the top.
    chat.displayMessage(QStringLiteral("Ann"), QStringLiteral("and one more"));
    QTRY_COMPARE(boxLines(chat).last(), QStringLiteral("Ann: and one more"));
    const QStringList after = boxLines(chat);
    QCOMPARE(after.count(ChatWindow::droppedNote()), 1);
    QCOMPARE(after.first(), ChatWindow::droppedNote());
    // The extra line pushes even the 1000-line row over the limit, so every row now has the note
    // plus keptLines lines.
    QCOMPARE(after.size(), ChatWindow::keptLines + 1);
    // Index 0 is the note. One more line in drops one more at the top: after 25000 lines, 24001
    // goes and 24002 comes first.
    QCOMPARE(after.at(1), line(firstKept + 1));
}

void TestChatWindow::opensBesideItsOwnerAndOffTheBoard_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");

    // The chat window's frame is 370 x 290.
    const QRect screen(0, 0, 1280, 1024);
    // The board lies right of the panel, as in the main window.
    auto board = [](int x, int y) { return QRect(x + 236, y + 40, 520, 520); };
    QTest::newRow("to the right of the window when the screen has room there")
        << QRect(100, 50, 760, 590) << board(100, 50) << screen << QPoint(860, 50);
    // The right would need 500 + 760 + 370 = 1630 of 1280 pixels; the left gives x = 500 - 370 =
    // 130.
    QTest::newRow("to its left when the right has no room")
        << QRect(500, 50, 760, 590) << board(500, 50) << screen << QPoint(130, 50);
    QTest::newRow("below it when neither side has room")
        << QRect(300, 20, 760, 590) << board(300, 20) << screen << QPoint(300, 610);
    QTest::newRow("above it when only the top has room")
        << QRect(300, 420, 760, 590) << board(300, 420) << screen << QPoint(300, 130);
    // From x = 1024, 256 of the 370 pixels show, just over two thirds (about 247).
    QTest::newRow("to its right past the screen's edge when two thirds of it show there")
        << QRect(264, 237, 760, 590) << board(264, 237) << screen << QPoint(1024, 237);
    QTest::newRow("pushed into a small screen over the panel, off the board")
        << QRect(200, 0, 760, 590) << board(200, 0) << QRect(0, 0, 1100, 650) << QPoint(0, 0);
    // The board spans x 256 to 775, too close to the left edge for 370 pixels, so the window
    // starts at 776.
    QTest::newRow("on the smallest screen right beside the board, even past the screen's edge")
        << QRect(20, 0, 760, 590) << board(20, 0) << QRect(0, 0, 800, 600) << QPoint(776, 40);
}

void TestChatWindow::opensBesideItsOwnerAndOffTheBoard()
{
    QFETCH(QRect, owner);
    QFETCH(QRect, board);
    QFETCH(QRect, screen);
    QFETCH(QPoint, place);
    const QSize chat(370, 290);
    const QPoint found = ChatWindow::placeBeside(owner, board, chat, screen);
    QCOMPARE(found, place);
    // Touching edges don't count as intersecting, so a window starting right where the board ends
    // passes.
    QVERIFY(!QRect(found, chat).intersects(board));
}

QTEST_MAIN(TestChatWindow)
#include "tst_chatwindow.moc"
