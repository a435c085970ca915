#pragma once

// A translator that changes every text it is asked for, so a text that went
// through tr() shows wherever it ends up: "Computer" becomes "[Computer]".

#include <QTranslator>

namespace tavlo::test {

class MarkingTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int n = -1) const override
    {
        QString text = QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return text;
    }
};

} // namespace tavlo::test
