// The floor under the window's start: the least a Qt Widgets window with the
// window's set-up costs. Same build, same platform plugin, Qt's translation of
// the display language loaded, one label in that language in the same default
// font; it reports its first paint the way `aisset --measure-startup` does, and
// without that option it stays open for a look at its memory.
// Usage: startup_floor [--measure-startup] [--lang zh|en]
#include "FloorSetUp.h"
#include "StartupClock.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    StartupClock clock;
    QApplication app(argc, argv);
    aisset::startup::mark("application object");
    const QString language = setUpLikeTheWindow(app, QStringLiteral("aisset-floor"));
    // The caption of the window's first write button, in the display language.
    QLabel label(language == QStringLiteral("en") ? QStringLiteral("Write own-ship data")
                                                  : QStringLiteral("本船资料写入"));
    aisset::startup::mark("label");
    if (QApplication::arguments().contains(QStringLiteral("--measure-startup")))
        clock.watch(&label);
    label.show();
    return QApplication::exec();
}
