#pragma once

#include "startup/StartupMarks.h"
#include "ui/text/Language.h"

#include <QApplication>
#include <QStringList>

// The set-up both floors share with the window after the application object:
// the program's name, then the display language from `--lang` (Chinese when
// absent) with Qt's texts of that language loaded. Returns the language.
inline QString setUpLikeTheWindow(QApplication &app, const QString &name)
{
    QApplication::setApplicationName(name);
    const QStringList arguments = QApplication::arguments();
    const qsizetype lang = arguments.indexOf(QStringLiteral("--lang"));
    const QString language = lang >= 0 && lang + 1 < arguments.size() ? arguments.at(lang + 1) : QStringLiteral("zh");
    aisset::text::useLanguage(app, language);
    aisset::startup::mark("translations");
    return language;
}
