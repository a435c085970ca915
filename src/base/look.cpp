/*
 * Keeps the program's colours, fonts and window placement together and builds the labels, buttons
 * and groups that share them. Colours reach the controls by two routes, which applyOwnColours sets
 * up together: a style sheet whose selectors test the tavloRole property, and a palette given to
 * each control by itself. A widget should get its role from markPanel, markGroup or markDialog
 * before it is first styled. Controls added to the area later receive the palette through an event
 * filter on the application.
 */
#include "base/look.h"

#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPalette>
#include <QVariant>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tavlo::look {

void installFontSubstitutes()
{
    // The font database needs the application object, so this can run only after that has been
    // created.
    const QStringList families = QFontDatabase::families();
    for (const QString& face : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}) {
        // A face the machine really has is left alone; otherwise Qt tries the substitutes in the
        // order given.
        if (!families.contains(face, Qt::CaseInsensitive))
            QFont::insertSubstitutions(face, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                              QStringLiteral("DejaVu Sans")});
    }
}

namespace {

QFont makeFont(const QString& family, qreal points, bool bold, bool italic = false)
{
    QFont f(family);
    // The fractional setter is needed for sizes such as 8.25 and 9.75.
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace

QFont captionFont() { return makeFont(QStringLiteral("MS Sans Serif"), 8.25, true); }
QFont greetingFont() { return makeFont(QStringLiteral("Arial"), 12, true); }
QFont messageFont() { return makeFont(QStringLiteral("Arial"), 9.75, true); }
QFont brandFont() { return makeFont(QStringLiteral("Arial"), 9.75, true, true); }
QFont controlFont() { return makeFont(QStringLiteral("MS Sans Serif"), 8.25, false); }

QString styleSheet()
{
    // Gives "#rrggbb", a form the style sheet reads; the alpha part is dropped.
    const auto hex = [](const QColor& c) { return c.name(QColor::HexRgb); };
    return QStringLiteral(
               "QMainWindow, QWidget#centralArea { background-color: %1; }"
               "QWidget[tavloRole=\"panel\"], QDialog, QDialog[tavloRole=\"dialog\"] { background-color: %2; }"
               "QGroupBox { color: %4; border: 1px solid #c0c080; border-radius: 2px;"
               "  margin-top: 7px; padding-top: 4px; }"
               "QGroupBox[tavloRole=\"panel\"] { background-color: %2; }"
               "QGroupBox[tavloRole=\"group\"], QWidget[tavloRole=\"group\"] { background-color: %3; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
               "  left: 6px; padding: 0px 2px; color: %4; }"
               "QLabel { color: %4; background: transparent; }"
               "QLabel:disabled { color: #b0b070; }"
               "QPushButton { background-color: %5; color: black; border: 1px solid #202000;"
               "  border-radius: 2px; padding: 2px 6px; }"
               "QPushButton:pressed { background-color: #e0a060; }"
               "QPushButton:disabled { color: #808080; }"
               // The focus thickens the border, taking its room from the padding.
               "QPushButton:focus { border: 2px solid black; padding: 1px 5px; }"
               "QLineEdit, QComboBox, QTextEdit, QPlainTextEdit, QListView, QTextBrowser {"
               "  background-color: %6; color: black; }"
               "QLineEdit:disabled, QComboBox:disabled { background-color: #d8d8a8; color: #707070; }"
               "QComboBox QAbstractItemView { background-color: %6; color: black;"
               "  selection-background-color: #000080; selection-color: white; }"
               "QMenu { background-color: #f0f0f0; color: black; }"
               "QMenu::item:selected { background-color: #000080; color: white; }"
               "QMenu::item:disabled { color: #909090; }")
        .arg(hex(windowBackground), hex(panelBackground), hex(groupBackground), hex(text), hex(button),
             hex(field));
}

QPalette palette()
{
    QPalette p;
    p.setColor(QPalette::Window, panelBackground);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, field);
    p.setColor(QPalette::AlternateBase, field.darker(105));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // The disabled shades must come after the general ones, because setColor without a group
    // writes the role for all groups, the disabled one included.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xb0, 0xb0, 0x70));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

namespace {

// Gives the program's palette to the widget and to what lies inside it in
// the same window.
void giveOwnPalette(QWidget* w, const QPalette& own)
{
    w->setPalette(own);
    for (QWidget* inside : w->findChildren<QWidget*>()) {
        // findChildren also goes into windows owned by the widget. isWindow leaves out those
        // windows themselves, and isAncestorOf leaves out their contents, as it does not look
        // across a window's border.
        if (!inside->isWindow() && w->isAncestorOf(inside))
            inside->setPalette(own);
    }
}

// Gives the program's palette to every control that comes to lie inside the
// area later (the parts a game or a mode builds when it needs them).
class OwnColours : public QObject {
public:
    // The area is the parent, so the filter is destroyed with it and Qt then drops it from the
    // application.
    explicit OwnColours(QWidget* area)
        : QObject(area), m_area(area), m_own(palette())
    {
        // ChildAdded goes only to the direct parent, and a control may be added at any depth, so
        // the filter watches the whole application and sorts by area itself.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType()) {
            // The child may still be under construction when this event comes, so it can be relied
            // on as a QWidget but not yet as its final class.
            auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
            // A part built elsewhere and then put into the area arrives with its children already
            // inside; giveOwnPalette covers those too.
            if (w && !w->isWindow() && m_area->isAncestorOf(w))
                giveOwnPalette(w, m_own);
        }
        // The filter only watches; returning true would keep the event from its receiver.
        return false;
    }

private:
    QWidget* m_area;
    QPalette m_own;
};

} // namespace

void applyOwnColours(QWidget* area)
{
    // Under a style sheet a widget's palette comes from the application's,
    // not from its parent's, so each control inside is given the program's
    // palette itself: its fields and check marks keep the program's shades
    // on a dark desktop too. Windows owned by the area keep the desktop's.
    giveOwnPalette(area, palette());
    // Owned by the area, so no pointer is kept. Each call adds another filter, hence one call per
    // area is enough.
    new OwnColours(area);
    area->setStyleSheet(styleSheet());
}

bool isDark(const QPalette& p)
{
    // Comparing the two shades needs no fixed limit: black with white text is dark, and equal
    // shades count as light.
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

// The group comes back without a parent, like the labels and buttons built below; it belongs to
// the caller until a layout or parent takes it.
QGroupBox* optionGroup(const QString& caption, const QString& objectName)
{
    auto* g = new QGroupBox(caption);
    g->setObjectName(objectName);
    g->setFont(captionFont());
    markGroup(g);
    return g;
}

QLabel* textLabel(const QString& text, const QString& objectName)
{
    return textLabel(text, objectName, controlFont());
}

QPushButton* takeBackDartButton()
{
    // The context "tavlo::look" is part of the key a translation is found by, so it must match the
    // translation files.
    auto* b = new QPushButton(QCoreApplication::translate("tavlo::look", "Take Back Dart"));
    b->setObjectName(QStringLiteral("takeBackButton"));
    b->setFont(controlFont());
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(QCoreApplication::translate("tavlo::look", "Removes the last dart marked (Backspace)"));
    b->setEnabled(false);
    return b;
}

QLabel* textLabel(const QString& text, const QString& objectName, const QFont& font)
{
    auto* l = new QLabel(text);
    // Names and other typed texts are shown as typed, never as markup.
    l->setTextFormat(Qt::PlainText);
    if (!objectName.isEmpty())
        l->setObjectName(objectName);
    l->setFont(font);
    return l;
}

QPushButton* dialogButton(const QString& caption, const QString& objectName)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(objectName);
    b->setFont(controlFont());
    b->setMinimumWidth(80);
    return b;
}

QVBoxLayout* setUpModePanel(QGroupBox* panel, const QString& objectName)
{
    panel->setObjectName(objectName);
    panel->setFont(captionFont());
    markPanel(panel);
    // Passing the panel installs the layout on it and makes the panel its owner.
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(5, 8, 5, 5);
    box->setSpacing(3);
    return box;
}

QLabel* greetingLabel(const QString& objectName)
{
    QLabel* l = textLabel(QString(), objectName, greetingFont());
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void markPanel(QWidget* w)
{
    w->setProperty("tavloRole", QStringLiteral("panel"));
    // Without this attribute a plain QWidget does not paint the background that the style sheet
    // gives it. The role is read when the widget is styled; changing it afterwards does not
    // restyle the widget by itself.
    w->setAttribute(Qt::WA_StyledBackground, true);
}

void markGroup(QWidget* w)
{
    w->setProperty("tavloRole", QStringLiteral("group"));
    w->setAttribute(Qt::WA_StyledBackground, true);
}

void markDialog(QWidget* w)
{
    w->setProperty("tavloRole", QStringLiteral("dialog"));
    w->setAttribute(Qt::WA_StyledBackground, true);
}

QPoint besideOwner(const QWidget* owner, int width)
{
    const QRect frame = owner->frameGeometry();
    // QRect::right() is left + width - 1, so an owner at 100 and 800 wide has its right at 899,
    // and the window would open at 907.
    QPoint at(frame.right() + 8, frame.top());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen from 0 to 1279 a window 400 wide is drawn back from 907 to 879. The left
        // limit is applied last, so a window wider than the screen starts at its left edge. Only x
        // is limited.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() - width)));
    }
    return at;
}

void placeOnOwner(QWidget* dialog, DialogPlace place)
{
    const QWidget* owner = dialog->parentWidget();
    if (!owner)
        return;
    const QRect main = owner->frameGeometry();
    if (place.from == DialogPlace::From::Top) {
        // Both frameGeometry and move count the window frame, so this is the distance between the
        // outer edges.
        dialog->move(main.left() + place.left, main.top() + place.distance);
        return;
    }
    // The outer height counts the frame; the native window is made now so
    // that its frame is known.
    dialog->winId();
    const QWindow* window = dialog->windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    // Reads the height as it is now, so the dialog must have its final size before it is placed
    // from the bottom.
    const int outerHeight = dialog->height() + frame.top() + frame.bottom();
    // With the owner's top at 100, its height 700, an outer height of 230 and a distance of 60,
    // the dialog goes to 510 and ends at 740, 60 above 800. top() + height() is used because
    // bottom() is one less.
    dialog->move(main.left() + place.left, main.top() + main.height() - (outerHeight + place.distance));
}

} // namespace tavlo::look
