#pragma once

// A Prompter stand-in: records every box the program would show and answers
// Yes/No questions from a script (No once the script runs out). A reported
// failure is recorded as the error box the program shows for it.

#include "base/prompter.h"

#include <QList>
#include <QString>

#include <functional>

namespace tavlo::test {

struct Shown {
    enum Kind { Message, Error, Question, Alert } kind;
    QString title;
    QString text;
};

class FakePrompter : public Prompter {
public:
    void message(const QString& title, const QString& text) override { record(Shown::Message, title, text); }
    void error(const QString& title, const QString& text) override { record(Shown::Error, title, text); }
    void reportFailure(const QString& title, const QString& text) override { record(Shown::Error, title, text); }
    bool askYesNo(const QString& title, const QString& text) override
    {
        record(Shown::Question, title, text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void alert(const QString& text, const QString& title) override { record(Shown::Alert, title, text); }

    QList<Shown> shown;
    QList<bool> answers;
    // Runs while a box is "open", to check what the program does meanwhile.
    std::function<void(const Shown&)> onShow;

    QStringList texts() const
    {
        QStringList out;
        for (const Shown& s : shown)
            out << s.text;
        return out;
    }
    Shown last() const { return shown.isEmpty() ? Shown{Shown::Message, {}, {}} : shown.last(); }
    void clear() { shown.clear(); answers.clear(); }

private:
    void record(Shown::Kind kind, const QString& title, const QString& text)
    {
        shown.append({kind, title, text});
        if (onShow)
            onShow(shown.last());
    }
};

} // namespace tavlo::test
