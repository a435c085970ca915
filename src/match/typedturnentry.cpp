/*
 * Shows the box in which a person types a turn's total and answers the questions that total
 * raises. begin() stores how the side stands, empties the controls and shows the box; from then on
 * each change runs follow(), which asks typedQuestions() what to show. Whether a row is enabled
 * doubles as the record of whether its question is being asked, so entry() leaves out answers in
 * hidden rows. Enter only emits confirmRequested(); a refusal is handed back through showRefusal()
 * and stays until the next change.
 */
#include "match/typedturnentry.h"

#include "base/look.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavlo {

namespace {

// A hidden control is out of use as well, for the keyboard and for
// accessibility tools.
void showIf(QWidget* w, bool shown)
{
    // Both states must change together: answer() and entry() read the enabled state to know
    // whether a question is being asked.
    w->setVisible(shown);
    w->setEnabled(shown);
}

QRadioButton* answerButton(const QString& caption, const QString& objectName)
{
    auto* b = new QRadioButton(caption);
    b->setObjectName(objectName);
    b->setFont(look::controlFont());
    return b;
}

QHBoxLayout* questionRow(QWidget* row, const QString& question)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The question takes the spare width, which keeps the answers together at the end of the row.
    layout->addWidget(look::textLabel(question), 1);
    return layout;
}

// An exclusive group keeps a choice once made; a new turn starts without.
void clearChoice(QButtonGroup* group)
{
    // Unchecking makes the group emit buttonToggled, so callers block the group's signals first.
    if (!group->checkedButton())
        return;
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // that one step.
    group->setExclusive(false);
    group->checkedButton()->setChecked(false);
    group->setExclusive(true);
}

} // namespace

TypedTurnEntry::TypedTurnEntry(QWidget* parent)
    : QGroupBox(tr("Points Scored"), parent)
{
    setObjectName(QStringLiteral("typedTurnEntry"));
    look::markGroup(this);
    setFont(look::captionFont());
    // As tall as its rows: the score board above takes the room left.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 3, 4, 3);
    box->setSpacing(2);

    auto* totalRow = new QHBoxLayout;
    QLabel* totalCaption = look::textLabel(tr("Total of the turn:"));
    totalRow->addWidget(totalCaption, 1);
    m_totalEdit = new QLineEdit;
    m_totalEdit->setObjectName(QStringLiteral("typedTotalEdit"));
    m_totalEdit->setFont(look::controlFont());
    // The validator limits typing only; gaps such as 179 pass it and are refused by
    // judgeTypedEntry().
    m_totalEdit->setValidator(new QIntValidator(0, 180, m_totalEdit));
    m_totalEdit->setMaxLength(3);
    m_totalEdit->setFixedWidth(48);
    m_totalEdit->setAccessibleName(tr("Total of the turn"));
    totalCaption->setBuddy(m_totalEdit);
    totalRow->addWidget(m_totalEdit);
    box->addLayout(totalRow);

    m_doubledIn = buildYesNo(tr("Doubled in?"), QStringLiteral("typedDoubledIn"));
    box->addWidget(m_doubledIn.row);
    m_lastDouble = buildYesNo(tr("Last dart a double?"), QStringLiteral("typedLastDouble"));
    box->addWidget(m_lastDouble.row);

    m_dartsRow = new QWidget;
    m_dartsRow->setObjectName(QStringLiteral("typedDarts"));
    QHBoxLayout* dartsLayout = questionRow(m_dartsRow, tr("Darts used:"));
    m_dartsGroup = new QButtonGroup(this);
    for (int darts = 1; darts <= 3; ++darts) {
        QRadioButton* b = answerButton(QString::number(darts), QStringLiteral("typedDarts_%1").arg(darts));
        b->setAccessibleDescription(tr("Darts used:"));
        m_dartsButton[std::size_t(darts - 1)] = b;
        // The button's id is the dart count itself, so checkedId() can be read as the answer.
        m_dartsGroup->addButton(b, darts);
        dartsLayout->addWidget(b);
    }
    box->addWidget(m_dartsRow);

    m_refusalLabel = look::textLabel(QString(), QStringLiteral("typedRefusal"));
    m_refusalLabel->setWordWrap(true);
    box->addWidget(m_refusalLabel);

    connect(m_totalEdit, &QLineEdit::textChanged, this, &TypedTurnEntry::follow);
    // This answer also fills or frees the total field, so it has a slot of its own, which ends in
    // follow().
    connect(m_doubledIn.group, &QButtonGroup::buttonToggled, this, &TypedTurnEntry::doubledInAnswered);
    for (QButtonGroup* group : {m_lastDouble.group, m_dartsGroup})
        connect(group, &QButtonGroup::buttonToggled, this, &TypedTurnEntry::follow);
    // The filter sits on each control that can hold the focus, so Enter confirms from any of them.
    // The line edit's own returnPressed would not do: with a validator it stays silent while the
    // field is empty.
    for (QWidget* w : std::initializer_list<QWidget*>{m_totalEdit, m_doubledIn.yes, m_doubledIn.no, m_lastDouble.yes,
                                                     m_lastDouble.no, m_dartsButton[0], m_dartsButton[1],
                                                     m_dartsButton[2]})
        w->installEventFilter(this);
    // Out of sight and use until begin() is called.
    showIf(this, false);
}

TypedTurnEntry::YesNo TypedTurnEntry::buildYesNo(const QString& question, const QString& objectName)
{
    YesNo q;
    // The row has no parent yet; it gets one, and with it an owner, when the constructor adds it
    // to the box's layout.
    q.row = new QWidget;
    q.row->setObjectName(objectName);
    QHBoxLayout* layout = questionRow(q.row, question);
    q.group = new QButtonGroup(this);
    q.yes = answerButton(tr("Yes"), objectName + QStringLiteral("_yes"));
    q.no = answerButton(tr("No"), objectName + QStringLiteral("_no"));
    // An answer is named by its caption; the question describes it.
    q.yes->setAccessibleDescription(question);
    q.no->setAccessibleDescription(question);
    q.group->addButton(q.yes);
    q.group->addButton(q.no);
    layout->addWidget(q.yes);
    layout->addWidget(q.no);
    return q;
}

std::optional<bool> TypedTurnEntry::answer(const YesNo& question)
{
    // isEnabled() is also false while a parent is disabled, so a hidden box gives no answers at
    // all.
    if (!question.row->isEnabled() || !question.group->checkedButton())
        return std::nullopt;
    return question.yes->isChecked();
}

void TypedTurnEntry::begin(const TypedTurnStart& start)
{
    m_start = start;
    // Without the blockers, clearing would run follow() and doubledInAnswered() halfway, with some
    // answers of the last turn still in place.
    const QSignalBlocker quiet(m_totalEdit);
    m_totalEdit->clear();
    // A No to doubling in may have locked the field during the last turn.
    m_totalEdit->setEnabled(true);
    for (QButtonGroup* group : {m_doubledIn.group, m_lastDouble.group, m_dartsGroup}) {
        const QSignalBlocker quietGroup(group);
        clearChoice(group);
    }
    showIf(this, true);
    follow();
}

TypedEntry TypedTurnEntry::entry() const
{
    TypedEntry e;
    bool ok = false;
    // Empty text fails to convert, which leaves the total missing instead of 0.
    const int total = m_totalEdit->text().toInt(&ok);
    if (ok)
        e.total = total;
    e.doubledIn = answer(m_doubledIn);
    e.lastDouble = answer(m_lastDouble);
    // checkedId() is -1 while no button is checked.
    if (m_dartsRow->isEnabled() && m_dartsGroup->checkedId() > 0)
        e.darts = m_dartsGroup->checkedId();
    return e;
}

void TypedTurnEntry::showRefusal(const QString& why)
{
    m_refusalLabel->setText(why);
    showIf(m_refusalLabel, true);
    // Selected text is replaced by the next digit typed; selecting does not change the text, so
    // the refusal stays visible.
    m_totalEdit->selectAll();
}

QWidget* TypedTurnEntry::focusTarget() const
{
    // The field is locked only after a No, so the focus goes to that answer.
    return m_totalEdit->isEnabled() ? static_cast<QWidget*>(m_totalEdit) : m_doubledIn.no;
}

void TypedTurnEntry::doubledInAnswered()
{
    // A turn that did not double in counted nothing: there is no total to
    // type.
    const std::optional<bool> doubled = answer(m_doubledIn);
    // A missing answer does not equal false, so it does not lock the field.
    if (doubled == false) {
        m_totalEdit->setText(QStringLiteral("0"));
        m_totalEdit->setEnabled(false);
    } else if (!m_totalEdit->isEnabled()) {
        // The field must be enabled before it can take the focus; the 0 put there by the No is
        // removed. Going from No to Yes toggles two buttons and runs this slot twice, but the
        // second run finds the field enabled and leaves its text alone.
        m_totalEdit->setEnabled(true);
        m_totalEdit->clear();
        m_totalEdit->setFocus(Qt::OtherFocusReason);
    }
    follow();
}

void TypedTurnEntry::follow()
{
    TypedEntry typed;
    bool ok = false;
    const int total = m_totalEdit->text().toInt(&ok);
    if (ok)
        typed.total = total;
    // Read straight from the group, not through answer(), because the row may still be disabled
    // from the previous total. With 40 left, a Yes given for 40 survives a change to 4 and counts
    // again once 40 is back.
    if (m_lastDouble.group->checkedButton())
        typed.lastDouble = m_lastDouble.yes->isChecked();
    const TypedQuestions questions = typedQuestions(m_start, typed);
    showIf(m_doubledIn.row, questions.doubledIn);
    showIf(m_lastDouble.row, questions.lastDouble);
    showIf(m_dartsRow, questions.dartsAsked());
    for (int darts = 1; darts <= 3; ++darts) {
        QRadioButton* b = m_dartsButton[std::size_t(darts - 1)];
        const bool possible = questions.dartCounts.contains(darts);
        // A count that is no longer possible is dropped, as when the total stops being a checkout
        // or the last dart becomes a No. The blocker keeps this from calling follow() again inside
        // its own loop.
        if (!possible && b->isChecked()) {
            const QSignalBlocker quiet(m_dartsGroup);
            clearChoice(m_dartsGroup);
        }
        showIf(b, possible);
    }
    // Any change makes the last refusal out of date.
    showIf(m_refusalLabel, false);
}

bool TypedTurnEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit confirmRequested();
            // The key is used up here, so neither the control nor a parent acts on it a second
            // time.
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace tavlo
