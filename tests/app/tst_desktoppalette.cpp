/*
 * Checks which windows take their colours from the application's palette and which keep their own.
 * A dark palette is set before each test and a main window is then built under it, so every window
 * starts out as on a dark desktop. The tests compare palette roles and single pixels of grabbed
 * images with the expected colours. The data-driven help page test drops that window, builds
 * another under its row's palette and measures the contrast of each piece of text, with groundOf
 * finding the colour behind it.
 */
#include "app/aboutdialog.h"
#include "app/alertbox.h"
#include "app/application.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "base/look.h"
#include "match/playpanel.h"
#include "net/chatwindow.h"
#include "progress/progresswindow.h"
#include "support/windowundertest.h"

#include <QApplication>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTest>

#include <memory>
#include <utility>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The ground a fragment of the page lies on: its own, its table cell's, its
// block's, or the browser's.
QColor groundOf(const QTextDocument& document, const QTextFragment& fragment, const QTextBlock& block,
                const QPalette& palette)
{
    // The innermost ground wins, so the order of these checks matters: a word with its own
    // background inside a tinted cell is measured against the word's background, not the cell's.
    if (fragment.charFormat().background().style() != Qt::NoBrush)
        return fragment.charFormat().background().color();
    // QTextCursor takes a non-const document. The cast is only for looking up the position;
    // nothing is edited through the cursor.
    QTextCursor at(const_cast<QTextDocument*>(&document));
    at.setPosition(fragment.position());
    if (QTextTable* table = at.currentTable()) {
        const QTextTableCell cell = table->cellAt(fragment.position());
        if (cell.format().background().style() != Qt::NoBrush)
            return cell.format().background().color();
    }
    if (block.blockFormat().background().style() != Qt::NoBrush)
        return block.blockFormat().background().color();
    const QTextFrameFormat root = document.rootFrame()->frameFormat();
    if (root.background().style() != Qt::NoBrush)
        return root.background().color();
    return palette.color(QPalette::Base);
}

} // namespace

// The windows other than the main one's panels and board follow the
// desktop's palette, here a dark one, while the panels keep theirs.
class TestDesktopPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void thePanelsAndTheBoardKeepTheirOwnColours();
    void theDialogsTakeTheDesktopsPalette();
    void theHelpChatAndProgressWindowsTakeTheDesktopsPalette();
    void everyTextOfTheHelpPageReadsOnTheDesktopsColours_data();
    void everyTextOfTheHelpPageReadsOnTheDesktopsColours();

private:
    // Declared before m_w and so destroyed after it: the window is built on this environment.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
    QPalette m_dark;
};

void TestDesktopPalette::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
    m_dark = Application::darkPalette();
    // Every later comparison expects a dark palette, so a light one here would leave the tests
    // proving nothing.
    QVERIFY(look::isDark(m_dark));
}

void TestDesktopPalette::init()
{
    // As a dark desktop gives it, before any window is made.
    QApplication::setPalette(m_dark);
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
}

void TestDesktopPalette::cleanup()
{
    m_w.reset();
}

void TestDesktopPalette::cleanupTestCase()
{
    // The palette belongs to the application, not to a window, so resetting m_w does not undo it.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestDesktopPalette::thePanelsAndTheBoardKeepTheirOwnColours()
{
    MainWindow& main = *m_w.main;
    const QImage shot = main.grab().toImage();
    // The grab covers the whole main window, menu bar included, so points in the central widget
    // are shifted by its offset before they are looked up in the image.
    const QPoint offset = main.centralWidget()->mapTo(&main, QPoint(0, 0));
    QCOMPARE(shot.pixelColor(offset + QPoint(1, 1)), look::windowBackground);
    // A fixed point that has to fall on bare panel. A layout that moves a control there changes
    // the colour read.
    QCOMPARE(shot.pixelColor(offset + QPoint(100, 480)), look::panelBackground);
    const QWidget* game = main.parts().play->gameChoiceGroup();
    // Just inside the lower right corner, 4 and 3 pixels from the edges counted by width and
    // height, to read the fill rather than the contents.
    QCOMPARE(shot.pixelColor(game->mapTo(&main, QPoint(game->width() - 4, game->height() - 3))),
             look::groupBackground);
    const QWidget* start = main.parts().play->startButton();
    QCOMPARE(shot.pixelColor(start->mapTo(&main, QPoint(5, start->height() / 2))), look::button);
    for (QLabel* l : main.centralWidget()->findChildren<QLabel*>()) {
        // Disabled labels are left out because their palette answers with the disabled group's
        // colour, which need not be look::text.
        if (l->isVisibleTo(&main) && l->isEnabled() && !l->text().isEmpty() && l->objectName() != QLatin1String("hoverLabel"))
            QVERIFY2(l->palette().color(QPalette::WindowText) == look::text, qPrintable(l->text()));
    }
    // The fields and the check and option marks keep their pale ground.
    int fields = 0;
    for (QWidget* w : main.centralWidget()->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w)
            && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w))
            continue;
        ++fields;
        // The Active group is named outright, so a disabled field or an unfocused window does not
        // change the answer.
        QVERIFY2(w->palette().color(QPalette::Active, QPalette::Base) == look::field, qPrintable(w->objectName()));
    }
    // Guards against a search that finds next to nothing, which would let the loop above pass
    // without checking much.
    QVERIFY(fields > 10);
}

void TestDesktopPalette::theDialogsTakeTheDesktopsPalette()
{
    AboutDialog about(*m_w.prompter, m_w.main.get());
    AlertBox alert(m_w.main.get());
    // show() returns at once, where exec() would block the test. Both dialogs live on the stack
    // and are gone before cleanup() destroys their parent.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &alert}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->palette().color(QPalette::Window), m_dark.color(QPalette::Window));
        const QImage shot = dialog->grab().toImage();
        QCOMPARE(shot.pixelColor(2, shot.height() - 2), m_dark.color(QPalette::Window));
        // foregroundRole() is the role the label really draws its text with, so a label set to
        // another role is still measured by the colour the user sees.
        for (QLabel* l : dialog->findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty())
                QVERIFY2(look::contrastRatio(l->palette().color(l->foregroundRole()), m_dark.color(QPalette::Window))
                             >= look::readableContrast,
                         qPrintable(l->text()));
        }
        dialog->hide();
    }
}

void TestDesktopPalette::theHelpChatAndProgressWindowsTakeTheDesktopsPalette()
{
    m_w.main->menus().helpContents->trigger();
    HelpWindow* help = m_w.main->helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->browser()->palette().color(QPalette::Base), m_dark.color(QPalette::Base));
    QCOMPARE(help->browser()->palette().color(QPalette::Text), m_dark.color(QPalette::Text));

    // Chat and progress windows are never shown here; their palettes can be read without that.
    net::ChatWindow chat(m_w.main.get());
    QCOMPARE(chat.palette().color(QPalette::Window), m_dark.color(QPalette::Window));

    ProgressWindow progress(*m_w.db, m_w.state->currentPlayerId, QStringLiteral("Ann"), false, m_w.main.get());
    QCOMPARE(progress.palette().color(QPalette::Window), m_dark.color(QPalette::Window));
    for (QLabel* l : progress.findChildren<QLabel*>())
        QCOMPARE(l->palette().color(QPalette::WindowText), m_dark.color(QPalette::WindowText));
}

void TestDesktopPalette::everyTextOfTheHelpPageReadsOnTheDesktopsColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("page");
    // Two pages on two desktops make four rows, such as "German, dark desktop". The first pair
    // spells out its type so that the braced second one can follow it.
    for (const auto& [language, page] : {std::pair{"English", ":/help/tavlo.html"}, {"German", ":/help/tavlo_de.html"}}) {
        QTest::addRow("%s, light desktop", language) << false << QString::fromLatin1(page);
        QTest::addRow("%s, dark desktop", language) << true << QString::fromLatin1(page);
    }
}

void TestDesktopPalette::everyTextOfTheHelpPageReadsOnTheDesktopsColours()
{
    QFETCH(bool, dark);
    QFETCH(QString, page);
    // init() has already built a window under the dark palette. It has to go before the row's
    // palette is set, so that the new window is made under that one.
    m_w.reset();
    const QPalette desktop = dark ? m_dark : QApplication::style()->standardPalette();
    QApplication::setPalette(desktop);
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
    m_w.main->menus().helpContents->trigger();
    HelpWindow* help = m_w.main->helpWindow();
    QVERIFY(help);
    help->open(page);
    // Without this, a page that failed to open would leave the contrast of some other page being
    // measured.
    QCOMPARE(help->fileName(), page);
    const QPalette& seen = help->browser()->palette();
    QCOMPARE(seen.color(QPalette::Base), desktop.color(QPalette::Base));
    const QTextDocument& document = *help->browser()->document();
    QStringList unreadable;
    int fragments = 0;
    // Walking block by block also reaches the text inside table cells. Failures are collected
    // instead of ending the test at the first, so one run names them all.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().trimmed().isEmpty())
                continue;
            ++fragments;
            const QBrush ink = fragment.charFormat().foreground();
            // Text without a colour of its own is drawn in the palette's Text colour, so that is
            // what counts as its ink.
            const QColor text = ink.style() != Qt::NoBrush ? ink.color() : seen.color(QPalette::Text);
            const QColor ground = groundOf(document, fragment, block, seen);
            const double ratio = look::contrastRatio(text, ground);
            if (ratio < look::readableContrast)
                unreadable << QStringLiteral("\"%1\": %2 on %3 is %4:1")
                                  .arg(fragment.text().left(30), text.name(), ground.name(), QString::number(ratio, 'f', 2));
        }
    }
    QVERIFY2(fragments > 100, qPrintable(QString::number(fragments)));
    unreadable.removeDuplicates();
    // Equal lines are merged first, then at most twenty are printed to keep the message short.
    QVERIFY2(unreadable.isEmpty(), qPrintable(QLatin1Char('\n') + unreadable.mid(0, 20).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestDesktopPalette)
#include "tst_desktoppalette.moc"
