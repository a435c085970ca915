/*
 * Gives group boxes an accessible name taken from their caption, through a factory registered with
 * Qt.
 */
#include "app/accessibility.h"

#include <QAccessibleWidget>
#include <QGroupBox>

namespace tavlo {

namespace {

class AccessibleGroupBox : public QAccessibleWidget {
public:
    explicit AccessibleGroupBox(QGroupBox* box)
        : QAccessibleWidget(box, QAccessible::Grouping)
    {
    }

    // The title is read at each query, so a changed caption is picked up, and "&Score" is given as
    // "Score"; an accessible name set on the box takes precedence.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QGroupBox*>(widget())->title().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* groupBoxFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QGroupBox") || qobject_cast<QGroupBox*>(object)) {
        if (auto* box = qobject_cast<QGroupBox*>(object))
            return new AccessibleGroupBox(box);
    }
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

void installAccessibleNames()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(groupBoxFactory);
        installed = true;
    }
}

} // namespace tavlo
