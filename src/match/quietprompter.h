#pragma once

#include "base/prompter.h"

namespace tavlo {

// The prompter of a game that is worked out again from turns already seen:
// it says what the game says, unless it is quiet. Failures are always told.
class QuietPrompter : public Prompter {
public:
    explicit QuietPrompter(Prompter& prompter) : m_prompter(prompter) {}

    void setQuiet(bool quiet) { m_quiet = quiet; }

    void message(const QString& title, const QString& text) override
    {
        if (!m_quiet)
            m_prompter.message(title, text);
    }
    void error(const QString& title, const QString& text) override { m_prompter.error(title, text); }
    void reportFailure(const QString& title, const QString& text) override { m_prompter.reportFailure(title, text); }
    // A quiet game asks nothing: No.
    bool askYesNo(const QString& title, const QString& text) override
    {
        return !m_quiet && m_prompter.askYesNo(title, text);
    }
    void alert(const QString& text, const QString& title) override
    {
        if (!m_quiet)
            m_prompter.alert(text, title);
    }

private:
    Prompter& m_prompter;
    bool m_quiet = false;
};

} // namespace tavlo
