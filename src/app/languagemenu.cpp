/*
 * Builds the submenu that lets the user choose the language. Opening it reads nothing again: the
 * check mark is set from the stored choice once, when the menu is built, and then follows the
 * clicks. A click on another language stores it first and then shows a note, worded by
 * nextStartNote(); no translator is changed here.
 */
#include "app/languagemenu.h"

#include "app/language.h"
#include "base/failurereport.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace tavlo {

QMenu* addLanguageMenu(QMenu* menu, QWidget* window)
{
    QMenu* languages = menu->addMenu(QCoreApplication::translate("Language", "&Language"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    // A group is exclusive unless told otherwise, so checking one item unchecks the other two.
    auto* group = new QActionGroup(languages);
    // English and Deutsch are named in their own language, so each can be
    // found whatever language the menu is shown in.
    const struct {
        language::Choice choice;
        QString caption;
        const char* name;
    } items[] = {
        {language::Choice::System, QCoreApplication::translate("Language", "&System Language"), "systemLanguageAction"},
        {language::Choice::English, QStringLiteral("&English"), "englishAction"},
        {language::Choice::German, QStringLiteral("&Deutsch"), "deutschAction"},
    };
    const language::Choice stored = language::storedChoice();
    for (const auto& item : items) {
        QAction* action = languages->addAction(item.caption);
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        action->setChecked(item.choice == stored);
        group->addAction(action);
        // The choice is captured by value because the array of items is gone when the item is
        // clicked.
        QObject::connect(action, &QAction::triggered, languages, [choice = item.choice, window] {
            // The item already checked can be clicked too. The comparison is with the setting, not
            // with the language now shown, so going back to the first language is stored and noted
            // as well.
            if (choice == language::storedChoice())
                return;
            language::storeChoice(choice);
            // A note that does not hold the window; one at a time.
            static QPointer<QMessageBox> note;
            if (note)
                note->close();
            note = new QMessageBox(QMessageBox::Information, applicationTitle,
                                   language::nextStartNote(
                                       choice, language::findTranslationFolder(QCoreApplication::applicationDirPath())),
                                   QMessageBox::Ok, window);
            note->setObjectName(QStringLiteral("languageNote"));
            // Closing deletes the note, which also clears the static pointer to it.
            note->setAttribute(Qt::WA_DeleteOnClose);
            note->setWindowModality(Qt::NonModal);
            note->show();
        });
    }
    return languages;
}

} // namespace tavlo
