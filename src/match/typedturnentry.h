#pragma once

#include "match/typedturn.h"

#include <QGroupBox>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tavlo {

// Where a person types an '01 turn's total on the Play panel, with the
// questions the total leaves open shown beside it only when it does: did
// the turn double in, was the last dart a double, how many darts did the
// checkout take. A total or an answer that cannot be is refused by the
// match flow, and why is shown here. Enter anywhere in it asks to confirm
// the turn, as "Ok" does.
class TypedTurnEntry : public QGroupBox {
    Q_OBJECT
public:
    explicit TypedTurnEntry(QWidget* parent = nullptr);

    // A typed turn begins for a side that stands as given: the entry is
    // emptied and shown.
    void begin(const TypedTurnStart& start);
    // What is typed and answered; a question not shown has no answer.
    TypedEntry entry() const;
    void showRefusal(const QString& why);

    // The control the keyboard starts in.
    QWidget* focusTarget() const;

    // The entry's controls, for the tests.
    QLineEdit* totalEdit() const { return m_totalEdit; }
    QWidget* doubledInQuestion() const { return m_doubledIn.row; }
    QRadioButton* doubledInAnswer(bool yes) const { return yes ? m_doubledIn.yes : m_doubledIn.no; }
    QWidget* lastDoubleQuestion() const { return m_lastDouble.row; }
    QRadioButton* lastDoubleAnswer(bool yes) const { return yes ? m_lastDouble.yes : m_lastDouble.no; }
    QWidget* dartsQuestion() const { return m_dartsRow; }
    // 1 to 3 darts.
    QRadioButton* dartsAnswer(int darts) const { return m_dartsButton.at(std::size_t(darts - 1)); }
    QLabel* refusalLabel() const { return m_refusalLabel; }

signals:
    // Enter was pressed in the entry.
    void confirmRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A question answered "Yes" or "No", neither chosen at first.
    struct YesNo {
        QWidget* row = nullptr;
        QButtonGroup* group = nullptr;
        QRadioButton* yes = nullptr;
        QRadioButton* no = nullptr;
    };
    YesNo buildYesNo(const QString& question, const QString& objectName);
    static std::optional<bool> answer(const YesNo& question);
    // The questions shown and the darts that can be chosen follow what is
    // typed and answered; an earlier refusal goes.
    void follow();
    void doubledInAnswered();

    TypedTurnStart m_start;
    QLineEdit* m_totalEdit = nullptr;
    YesNo m_doubledIn;
    YesNo m_lastDouble;
    QWidget* m_dartsRow = nullptr;
    QButtonGroup* m_dartsGroup = nullptr;
    std::array<QRadioButton*, 3> m_dartsButton{};
    QLabel* m_refusalLabel = nullptr;
};

} // namespace tavlo
