// The window in German, as a German-speaking user sees it: every mode
// walked through, no text left in English and no label cut off at its
// width.
//
// A text counts as left in English when it reads as one of the program's
// English texts (placeholders standing for anything) and not as that text's
// translation. Every such text fails the test: each text the window can
// show has its German.

#include "app/application.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/modeswitch.h"
#include "app/settings.h"
#include "board/elidedlabel.h"
#include "board/geometry.h"
#include "match/playpanel.h"
#include "practice/practicepanel.h"
#include "review/coachcheckouts.h"
#include "review/coachpanel.h"
#include "review/reviewpanel.h"
#include "support/backgroundjobs.h"
#include "support/modal.h"
#include "support/testdatabase.h"
#include "support/testenv.h"
#include "support/windowundertest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cmath>
#include <random>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The macro has to expand to a string literal, as QStringLiteral accepts nothing else.
// language::install gets this value as its last argument.
const QString builtTranslations = QStringLiteral(TAVLO_BUILD_TRANSLATIONS);

// Words that read the same in German, names of things and of languages.
const QStringList sameInGerman = {
    QStringLiteral("Cricket"), QStringLiteral("Leg"),      QStringLiteral("Legs"),   QStringLiteral("Match"),
    QStringLiteral("Coach"),   QStringLiteral("Bull"),     QStringLiteral("OK"),     QStringLiteral("Ok"),
    QStringLiteral("Darts"),   QStringLiteral("Dart"),     QStringLiteral("Double In"),
    QStringLiteral("Double Out"), QStringLiteral("Computer"), QStringLiteral("English"), QStringLiteral("Deutsch"),
    QStringLiteral("Tavlo!"),  QStringLiteral("Quorvane Tavlo!"), QStringLiteral("Checkouts"), QStringLiteral("Format"),
    QStringLiteral("Version"), QStringLiteral("Standard"),
};

// One entry of the translation file, kept in two forms: the raw text for asking the translator,
// and a pattern for comparing with what a widget shows.
struct Source {
    // Part of the lookup key: the same English text may be translated differently in two contexts.
    QString context;
    // Kept exactly as in the file, with its '&', because the translator finds a text only by its
    // exact source.
    QString text;
    QRegularExpression pattern; // the text, each placeholder standing for anything
};

// The English texts of the program, from the file translators start from.
QList<Source> englishTexts()
{
    // Stays empty when the file cannot be opened. The size check in initTestCase() then stops the
    // run, as an empty list would let every text pass.
    QList<Source> sources;
    QFile file(QString::fromLocal8Bit(qgetenv("TAVLO_SOURCE_DIR")) + QStringLiteral("/translations/tavlo_de.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // False is also returned at each closing tag, not just at the end of the document, so the
        // loop goes on until atEnd().
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // A context's name stands before its messages in the file, so this value holds for
            // every source read until the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            const QString text = xml.readElementText();
            QString plain = text;
            // Mnemonic marks go, because check() compares against text that plainText() has
            // stripped of them too.
            plain.remove(QLatin1Char('&'));
            // A text all placeholders and signs tells nothing.
            QString letters = plain;
            letters.remove(QRegularExpression(QStringLiteral("%[0-9n]")));
            // Needs two letters in a row once the placeholders are gone. "%1 x %2" leaves only a
            // lone x and is skipped; "%1 darts" is kept.
            if (!letters.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
                continue;
            QString pattern = QRegularExpression::escape(plain.trimmed());
            pattern.replace(QRegularExpression(QStringLiteral("%[0-9n]")), QStringLiteral(".*"));
            // Anchored at both ends, so a shown text has to match as a whole. A German sentence
            // that merely contains an English entry does not count.
            sources.append({context, text, QRegularExpression(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"),
                                                              QRegularExpression::DotMatchesEverythingOption)});
        } else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context")
                   && xml.name() != QLatin1String("message")) {
            // TS, context and message are entered to reach their children. Anything else, such as
            // a translation, is passed over whole, so nothing inside it is taken for a name or
            // source.
            xml.skipCurrentElement();
        }
    }
    return sources;
}

// Brings a shown text and a source text to one form, so that markup, mnemonic marks and line
// endings do not make equal texts differ. "&Hilfe" becomes "Hilfe".
QString plainText(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.trimmed();
}

// Whether the label's text reaches beyond a widget it lies in, which cuts
// it off however wide the label itself is.
bool cutByAnAncestor(const QLabel* label)
{
    QRect text = label->contentsRect();
    // An unwrapped text may fill only part of its label, and only that part matters. With 200
    // pixels of room and a text 80 wide, a centred text covers 60 to 139 and a right-aligned one
    // 120 to 199. A wrapped text is taken to fill the whole contents.
    if (!label->wordWrap()) {
        const int width = std::min(text.width(), label->sizeHint().width() - 2 * label->margin());
        // Turns leading and trailing alignment into real left and right for the label's layout
        // direction.
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignHCenter)
            text = QRect(text.left() + (text.width() - width) / 2, text.top(), width, text.height());
        else if (align & Qt::AlignRight)
            text = QRect(text.right() - width + 1, text.top(), width, text.height());
        else
            text.setWidth(width);
    }
    // Climbs through every parent below the window, since any of them may be the one that clips.
    // The window itself is not tested.
    for (const QWidget* w = label->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        const QRect inside = QRect(label->mapTo(w, text.topLeft()), text.size());
        // Only the horizontal extent is compared: the rectangle borrows the parent's own top and a
        // height of 1, so text lying below a scrolled area's visible part is not reported.
        if (!w->rect().contains(QRect(inside.left(), w->rect().top(), inside.width(), 1)))
            return true;
    }
    return false;
}

} // namespace

// Each test brings the program into one state after another and calls look() or lookAt() in each.
// These pass the texts to check() and note what does not fit, both only adding to lists. report()
// turns the lists into a verdict, so it has to come last in a test; a QVERIFY that fails earlier
// returns without it.
class TestGerman : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theMenusAreGermanWithOneMnemonicEach();
    void everyModeIsGermanAndNothingIsCutOff();
    void theCoachsFiguresAreGermanAndFit();

private:
    // Looks at every text the window shows now; `where` names the state.
    void look(const QString& where);
    // Covers one window only. Widgets inside a dialog or other window below it are skipped and
    // need a call of their own.
    void lookAt(QWidget* window, const QString& where);
    void check(const QString& text, const QString& where);
    void report();

    // Declared before m_w, so that the window is destroyed first.
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
    QList<Source> m_sources;
    // The German texts the program loaded, asked directly: a text missing
    // there is still to be translated.
    QTranslator m_german;
    // Both lists are shared by all the tests of this object, which is why init() empties them.
    QStringList m_failures;
    QStringList m_clipped;
};

void TestGerman::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    // The user chose Deutsch; the program sets itself up as it does at start.
    language::storeChoice(language::Choice::German);
    // The choice is stored before install() runs, because the locale installed below is read back
    // from that stored choice.
    Application::prepare(*qApp);
    const language::Installed installed
        = language::install(*qApp, language::localeOf(language::storedChoice()), builtTranslations);
    QVERIFY(!installed.program.isEmpty());
    QVERIFY(!installed.qt.isEmpty());
    // A second translator with the same file, never installed on the application. Unlike tr(), it
    // returns an empty string for a missing text instead of the English one, which lets check()
    // tell the two apart.
    QVERIFY(m_german.load(installed.program));
    m_sources = englishTexts();
    // A lower bound on what was read: with few or no entries, check() would find nothing to object
    // to.
    QVERIFY(m_sources.size() > 300);
}

void TestGerman::init()
{
    m_failures.clear();
    m_clipped.clear();
    QVERIFY(m_w.showWindowWithPlayer(*m_env, QStringLiteral("Ann")));
}

void TestGerman::cleanup()
{
    m_w.reset();
}

void TestGerman::check(const QString& shown, const QString& where)
{
    const QString text = plainText(shown);
    // Numbers, signs and single letters cannot be told apart by language. The list of shared words
    // is matched against the entire text, case included.
    if (text.isEmpty() || sameInGerman.contains(text) || !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
        return;
    // Prints each text that gets past the filter above with its state, for reading through the
    // German by eye.
    if (qEnvironmentVariableIsSet("TAVLO_GERMAN_SHOW"))
        qInfo("%s: %s", qUtf8Printable(where), qUtf8Printable(text));
    // The English texts it reads as. It is German if one of them has a
    // translation that reads the same; otherwise it is left in English,
    // whether its translation differs or is missing.
    QStringList contexts;
    for (const Source& source : m_sources) {
        if (!source.pattern.match(text).hasMatch())
            continue;
        const QByteArray context = source.context.toUtf8();
        const QByteArray english = source.text.toUtf8();
        // Asks for one and for two, so that both the singular and the plural form of a counted
        // text are considered.
        for (int n : {1, 2}) {
            const QString german = m_german.translate(context.constData(), english.constData(), nullptr, n);
            if (!german.isEmpty() && plainText(german) == plainText(source.text))
                return;
        }
        // Noted but not yet a failure: a later entry with the same English, in another context,
        // may still have a German that reads alike and clear the text.
        contexts << source.context;
    }
    if (contexts.isEmpty())
        return;
    // arg() binds to the literal alone and fills both places in one pass, so a percent sign in the
    // state's name or the shown text is left as it is.
    m_failures << where + QStringLiteral(": \"%1\" (%2)").arg(text, contexts.join(QStringLiteral(", ")));
}

void TestGerman::lookAt(QWidget* window, const QString& where)
{
    check(window->windowTitle(), where + QStringLiteral(" title"));
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // isVisibleTo() asks whether the widget would show with its window, so pages behind the
        // current tab are left out. Callers have to bring each page forward first.
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        // Widgets without an object name are reported by class, so that a failure can still be
        // traced.
        const QString name = where + QLatin1Char('/') + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            check(label->text(), name);
            // The language of these labels has been checked above; only the measuring is skipped.
            if (qobject_cast<ElidedLabel*>(label) || label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            // Cut off: the text needs more room than the label has.
            const bool fits = label->wordWrap()
                ? label->heightForWidth(label->width()) <= label->height()
                : label->minimumSizeHint().width() <= label->width();
            // Two ways to lose text: the label is too small, or it is large enough but reaches
            // past a parent. The message gives the width needed for a plain label and the height
            // needed for a wrapped one, so "needs 150 x 20, has 120 x 20" is a plain label 30
            // pixels short.
            if (!fits || cutByAnAncestor(label))
                m_clipped << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                                 .arg(label->objectName(), plainText(label->text()))
                                 .arg(label->wordWrap() ? label->width() : label->minimumSizeHint().width())
                                 .arg(label->wordWrap() ? label->heightForWidth(label->width()) : label->height())
                                 .arg(label->width())
                                 .arg(label->height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            check(button->text(), name);
            check(button->toolTip(), name + QStringLiteral(" tip"));
            // A caption larger than its button is cut off.
            const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            // The size was measured with TextShowMnemonic, so the '&' of a caption does not count
            // as a drawn character.
            if (!button->text().isEmpty()
                && (caption.width() > button->contentsRect().width() || caption.height() > button->contentsRect().height()))
                m_clipped << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                                 .arg(name, plainText(button->text()))
                                 .arg(caption.width())
                                 .arg(caption.height())
                                 .arg(button->contentsRect().width())
                                 .arg(button->contentsRect().height());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            check(group->title(), name);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // Tab titles are readable whichever page is in front, so all are checked, as are all
            // the entries of a closed combo box below.
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->tabText(i), name + QStringLiteral(" tab"));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                check(combo->itemText(i), name + QStringLiteral(" item"));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !qobject_cast<QHeaderView*>(w)) {
            // The cells of a list or table, as far as a screen shows them.
            if (QAbstractItemModel* model = view->model()) {
                // The cap keeps long tables from slowing every look. Cells whose data is not text
                // or a number give an empty string, which check() ignores.
                for (int r = 0; r < std::min(model->rowCount(), 40); ++r) {
                    for (int c = 0; c < model->columnCount(); ++c)
                        check(model->index(r, c).data().toString(), name + QStringLiteral(" cell"));
                }
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (QAbstractItemModel* model = header->model()) {
                // A header view is also an item view, hence its exclusion from the branch above.
                // Its sections follow the columns when horizontal and the rows when vertical.
                const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
                for (int i = 0; i < count; ++i)
                    check(model->headerData(i, header->orientation()).toString(), name + QStringLiteral(" heading"));
            }
        }
    }
}

void TestGerman::look(const QString& where)
{
    // Lets pending layout and text updates happen first; sizes measured before them would be those
    // of the previous state.
    QCoreApplication::processEvents();
    lookAt(m_w.main.get(), where);
}

void TestGerman::report()
{
    // A clipped label is noted without its state, so the same shortfall in several states becomes
    // one line. English texts carry their state and stay apart.
    m_failures.removeDuplicates();
    m_clipped.removeDuplicates();
    // A failure here returns at once, so cut-off texts are listed only when no English is left.
    QVERIFY2(m_failures.isEmpty(), qUtf8Printable(QStringLiteral("left in English:\n") + m_failures.join(QLatin1Char('\n'))));
    QVERIFY2(m_clipped.isEmpty(), qUtf8Printable(QStringLiteral("cut off:\n") + m_clipped.join(QLatin1Char('\n'))));
}

void TestGerman::theMenusAreGermanWithOneMnemonicEach()
{
    QStringList titles;
    // A std::function captured by reference, so that the lambda can call itself for submenus. A
    // QVERIFY2 that fails inside it leaves only the current call, though the test still counts as
    // failed.
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& where) {
        // Made anew for every menu: a key has to be unique among the items of one menu, while a
        // submenu may use it again.
        QStringList keys;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            check(a->text(), where);
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            // Only a note that cannot be chosen goes without a key.
            if (amp < 0 && !a->isEnabled())
                continue;
            QVERIFY2(amp >= 0 && amp + 1 < a->text().size(), qUtf8Printable(a->text()));
            // Lower-cased because mnemonics ignore case: "&Speichern" and "Be&salzen" would clash
            // on s.
            const QString key = a->text().mid(amp + 1, 1).toLower();
            QVERIFY2(!keys.contains(key), qUtf8Printable(where + QStringLiteral(": two items on ") + key));
            keys << key;
            if (a->menu())
                walk(a->menu(), where + QStringLiteral(" > ") + plainText(a->text()));
        }
    };
    // The menu bar's own titles, walked as one menu.
    QMenu bar;
    // The temporary menu only refers to the actions; the window's menu bar goes on owning them.
    bar.addActions(m_w.main->menuBar()->actions());
    walk(&bar, QStringLiteral("menu bar"));
    for (QAction* a : m_w.main->menuBar()->actions())
        titles << plainText(a->text());
    // The order counts as well as the words. The extra parentheses keep the macro from splitting
    // the list at its commas.
    QCOMPARE(titles, (QStringList{"Datei", "Bearbeiten", "Modus", "Optionen", "Hilfe"}));
    report();
}

void TestGerman::everyModeIsGermanAndNothingIsCutOff()
{
    PlayPanel* play = m_w.main->parts().play;
    look(QStringLiteral("Play"));
    // Each game shows its own options.
    for (QRadioButton* game : play->findChildren<QRadioButton*>()) {
        // Asked anew on each turn, because an earlier click may have shown or hidden some of the
        // buttons.
        if (!game->isVisibleTo(play))
            continue;
        game->click();
        look(QStringLiteral("Play after ") + plainText(game->text()));
    }
    m_w.main->parts().modes->switchMode(Mode::Practice);
    look(QStringLiteral("Practice"));
    for (QComboBox* list : m_w.main->parts().practice->findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(m_w.main.get()))
            continue;
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            look(QStringLiteral("Practice with ") + list->itemText(i));
        }
        // Back to the first entry, so that each list is walked with the ones before it at their
        // start.
        list->setCurrentIndex(0);
    }
    m_w.main->parts().modes->switchMode(Mode::Review);
    look(QStringLiteral("Review"));
    m_w.main->parts().review->coachButton()->click();
    // Has to come before the look, so that texts set when the work ends are the ones examined.
    letBackgroundWorkEnd();
    look(QStringLiteral("Review with the Coach"));
    m_w.main->parts().review->coachButton()->click();

    m_w.main->parts().modes->switchMode(Mode::Practice);
    // The counts down and up, whose button then ends them.
    for (const char* count : {"-- Count Down  --", "-- Count Up --"}) {
        // The list holds translated entries, so the wanted one is found by its translation. The
        // English key has to match the source exactly, down to the two spaces after "Down".
        const QString item = QCoreApplication::translate("tavlo::PracticePanel", count);
        for (QComboBox* list : m_w.main->parts().practice->findChildren<QComboBox*>()) {
            const int at = list->findText(item);
            if (at < 0 || !list->isVisibleTo(m_w.main.get()))
                continue;
            list->setCurrentIndex(at);
            m_w.main->parts().practice->goButton()->click();
            look(QStringLiteral("Practice counting with ") + item);
            // click() runs its handlers before it returns, so the answer to any question they ask
            // has to be waiting already.
            m_w.prompter->answers = {true};
            m_w.main->parts().practice->goButton()->click();
        }
    }

    m_w.main->parts().practice->goButton()->click();
    look(QStringLiteral("Practice after Go"));

    // A game of each kind against the computer, as far as the cork throw.
    m_w.prompter->answers = {true};
    m_w.main->parts().modes->switchMode(Mode::Play);
    auto* computer = play->findChild<QRadioButton*>(QStringLiteral("opponentButton_0"));
    // Found by object name, so a renamed button stops the test here instead of crashing at the
    // click below.
    QVERIFY(computer);
    for (const QString& kind : {QStringLiteral("Cricket"), QStringLiteral("501")}) {
        for (QRadioButton* game : play->findChildren<QRadioButton*>()) {
            // Compares the shown caption, which works because both kinds read the same in German.
            if (game->isVisibleTo(play) && game->text() == kind)
                game->click();
        }
        computer->click();
        play->startButton()->click();
        look(QStringLiteral("Play at the cork throw of ") + kind);
        m_w.prompter->answers = {true};
        // Leaves the game so that the next kind starts from the panel again.
        play->quitButton()->click();
    }

    // The Progress window, with each of its tabs.
    whenModal<QDialog>([this](QDialog* window) {
        QCoreApplication::processEvents();
        lookAt(window, QStringLiteral("Progress"));
        if (auto* tabs = window->findChild<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                // lookAt() passes over pages that are not in front, so each tab is made current
                // and given time to lay itself out.
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                lookAt(window, QStringLiteral("Progress, ") + tabs->tabText(i));
            }
        }
        window->close();
    });
    // If the window runs modally, this call returns only once it is closed. The visit is therefore
    // arranged beforehand and ends by closing the window.
    m_w.main->menus().progress->trigger();
    report();
}

void TestGerman::theCoachsFiguresAreGermanAndFit()
{
    // Ninety practice darts around treble 20, enough for every figure.
    const BoardPoint aim = aimPoint(TargetRing::Triple, 20);
    // The fixed seed repeats the same darts on every run with the same standard library.
    std::mt19937 spread(7);
    std::normal_distribution<double> offset(0.0, 8.0);
    int target = 0;
    for (int i = 0; i < 90; ++i) {
        // Each target takes three darts: 90 darts make 30 targets, and darts 3, 4 and 5 share the
        // second. The id is kept outside the loop for the two darts that follow. The 20 and 3 in
        // the statement repeat the aim above and have to change with it.
        if (i % 3 == 0)
            target = runFixture(*m_w.db,
                                "insert into statstargets (creationdate, players_id, targetValue, targetRing)"
                                " values (?, ?, 20, 3)",
                                {QDateTime::currentDateTime(), m_w.state->currentPlayerId})
                         .lastInsertId()
                         .toInt();
        const BoardPoint at{aim.x + offset(spread), aim.y + offset(spread)};
        const DartScore score = pointScore(at.x, at.y);
        // The distance is measured from the aim, so a dart off by 6 and 8 is stored with 10. The
        // ring column takes the multiplier of the score.
        runFixture(*m_w.db,
                   "insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, score, ring)"
                   " values (?, ?, ?, ?, ?, ?, ?, ?)",
                   {m_w.state->currentPlayerId, target, i % 3, at.x, at.y, std::hypot(at.x - aim.x, at.y - aim.y),
                    score.number, score.multiplier});
    }
    m_w.main->parts().modes->switchMode(Mode::Review);
    look(QStringLiteral("Review with darts"));
    m_w.main->parts().review->coachButton()->click();
    letBackgroundWorkEnd();
    // The figures replace the notice once the Coach has read the darts.
    QTRY_VERIFY_WITH_TIMEOUT(!m_w.main->parts().review->coachPanel()->noticeLabel()->isVisible(), 10000);
    look(QStringLiteral("Review with the Coach's figures"));
    // And the checkouts worked out for these darts.
    auto* checkouts = m_w.main->parts().review->coachPanel()->findChild<QPushButton*>(QStringLiteral("coachCheckoutsButton"));
    QVERIFY(checkouts);
    checkouts->click();
    letBackgroundWorkEnd();
    // qWait() keeps handling events, so follow-up work set off by the first results can start
    // before the next line waits for it.
    QTest::qWait(50);
    letBackgroundWorkEnd();
    CoachCheckouts* page = m_w.main->parts().review->coachPanel()->checkoutsPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && !page->noticeLabel()->isVisible(), 10000);
    // Passed as a window in its own right: lookAt() examines only widgets whose window() is the
    // page itself.
    lookAt(page, QStringLiteral("Checkouts"));
    page->close();
    report();
}

QTEST_MAIN(TestGerman)
#include "tst_german.moc"
