/*
 * Measures how well the program's texts can be read, first on the colours of the look by
 * themselves and then on a picture of the real window. For each view the window is brought into
 * that state and grabbed once, and its labels, buttons and group captions are gone through. The
 * colour of the letters comes from the widget's palette, while the ground is counted from the
 * pixels of the picture, so that whatever is really painted behind a text is what it is measured
 * against. Texts that fall short are collected and reported together at the end of the view.
 */
#include "app/application.h"
#include "app/mainwindow.h"
#include "base/look.h"
#include "board/boardpicture.h"
#include "match/playpanel.h"
#include "review/reviewpanel.h"
#include "support/windowundertest.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::test;

namespace {

// The colour most of the rectangle's pixels have: the ground a text sits
// on (the letters are a small part of it).
QColor groundOf(const QImage& window, const QRect& rect)
{
    QHash<QRgb, int> counts;
    // Clipped to the picture, since reading a pixel outside it is invalid. If nothing is left, no
    // colour is counted and the result is black.
    const QRect inside = rect.intersected(window.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[window.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    // Starts below any real count, so the first colour looked at is always taken. Between equal
    // counts the hash's order decides, which is not fixed.
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    return QColor(most);
}

QString nameOf(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()),
             w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName(), text.left(40));
}

} // namespace

// Every text of the main window stands out from its ground by at least
// 4.5:1, the contrast the readability guidelines ask of ordinary text.
class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theColoursOfTheLookAreReadableTogether();
    void everyTextOfTheWindowIsReadable_data();
    void everyTextOfTheWindowIsReadable();

private:
    std::unique_ptr<TestEnvironment> m_env;
    WindowUnderTest m_w;
};

void TestContrast::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    Application::prepare(*qApp);
}

void TestContrast::init()
{
    QVERIFY(m_w.showWindowWithPlayer(*m_env));
}

void TestContrast::cleanup()
{
    m_w.reset();
}

void TestContrast::theColoursOfTheLookAreReadableTogether()
{
    // The known figures of the guidelines' own formula.
    QCOMPARE(look::contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(look::contrastRatio(Qt::red, Qt::red), 1.0);
    // Worked out: the luminances are about 0.943 and 0.200, and (0.943 + 0.05) / (0.200 + 0.05) is
    // about 3.97. It is a pair that falls short of 4.5.
    QVERIFY(qAbs(look::contrastRatio(QColor(0xff, 0xff, 0x80), QColor(0x80, 0x80, 0x00)) - 3.97) < 0.01);
    for (const QColor& ground : {look::windowBackground, look::panelBackground, look::groupBackground})
        QVERIFY2(look::contrastRatio(look::text, ground) >= look::readableContrast, qPrintable(ground.name()));
    QVERIFY(look::contrastRatio(Qt::black, look::button) >= look::readableContrast);
    QVERIFY(look::contrastRatio(Qt::black, look::field) >= look::readableContrast);
}

void TestContrast::everyTextOfTheWindowIsReadable_data()
{
    // The word chooses the branch in the test below. "play" has no branch there: it is the window
    // as it opens.
    QTest::addColumn<QString>("view");
    QTest::newRow("play") << QStringLiteral("play");
    QTest::newRow("a game under way") << QStringLiteral("game");
    QTest::newRow("practice") << QStringLiteral("practice");
    QTest::newRow("review") << QStringLiteral("review");
    QTest::newRow("the coach") << QStringLiteral("coach");
}

void TestContrast::everyTextOfTheWindowIsReadable()
{
    QFETCH(QString, view);
    MainWindow& main = *m_w.main;
    if (view == QLatin1String("practice")) {
        main.menus().practiceMode->trigger();
    } else if (view == QLatin1String("review") || view == QLatin1String("coach")) {
        // The coach is reached from the review, so both views switch to it first and only "coach"
        // goes on to press the button.
        main.menus().reviewMode->trigger();
        if (view == QLatin1String("coach"))
            main.parts().review->coachButton()->click();
    } else if (view == QLatin1String("game")) {
        main.menus().playMode->trigger();
        main.parts().play->startButton()->click();
    }
    // Lets the pending layout and paint events run, so that the picture and the widgets' positions
    // belong to the new view.
    QTest::qWait(0);
    const QImage window = main.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QStringList unreadable;
    int checked = 0;
    for (QWidget* w : main.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&main) || !w->isEnabled())
            continue; // a disabled control is greyed on purpose
        QString text;
        QRect where;
        // QAbstractButton covers check boxes and radio buttons as well as push buttons. A widget
        // of any other kind leaves the text empty and is passed over below.
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
            where = l->contentsRect();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
            where = b->rect();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            // The caption stands at the top, across the frame's line.
            where = QRect(0, 0, g->width(), g->fontMetrics().height());
        }
        if (text.trimmed().isEmpty())
            continue;
        // A style may still change the palette when it polishes the widget, so this comes before
        // the palette is read.
        w->ensurePolished();
        // Smoothed letters have no single colour in the picture, so the ink is taken from the
        // palette. The active group is named so that the result does not depend on whether the
        // window has the focus.
        const QColor ink = w->palette().color(QPalette::Active, w->foregroundRole());
        // The rectangle is in the widget's own coordinates and has to be moved to the window's,
        // which are those of the picture.
        const QColor ground = groundOf(window, QRect(w->mapTo(&main, where.topLeft()), where.size()));
        const double ratio = look::contrastRatio(ink, ground);
        ++checked;
        if (ratio < look::readableContrast)
            unreadable << QStringLiteral("%1: %2 on %3 is %4:1")
                              .arg(nameOf(w, text), ink.name(), ground.name(), QString::number(ratio, 'f', 2));
    }
    // Guards against an empty pass: if the loop found hardly any text, the list of unreadable ones
    // would be empty too.
    QVERIFY2(checked > 5, qPrintable(QString::number(checked)));
    QVERIFY2(unreadable.isEmpty(), qPrintable(QLatin1Char('\n') + unreadable.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
