// What the window shows at its first paint, as data for `startup_content_floor`:
// the window's size and every widget shown, in the order they are made, with its
// kind (the Qt widget it is or derives from), place in the window, texts, font
// and colours; a picture as the pixels it shows. Written as JSON on standard
// output, for the language given (zh by default).
// Usage: start_page_dump [--lang zh|en] > layout.json
#include "startup/Startup.h"
#include "store/ProfileStore.h"
#include "ui/text/Language.h"
#include "ui/widgets/MainWindow.h"
#include "ui/widgets/SvgPicture.h"
#include "ui/widgets/WindowStartupPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Gives the kind names that startup_content_floor's makeWidget reads back. SvgPicture is checked
// before the standard kinds, so a picture is never reported as one of them. A widget that inherits
// none of the listed classes is written as plain QWidget.
QString kindOf(const QWidget *widget)
{
    if (qobject_cast<const aisset::ui::SvgPicture *>(widget))
        return QStringLiteral("picture");
    // The most derived standard kind first: QCheckBox before QAbstractButton.
    for (const char *kind : {"QLabel", "QLineEdit", "QComboBox", "QCheckBox", "QRadioButton", "QPushButton",
                             "QTabBar", "QGroupBox", "QMenuBar", "QStatusBar"})
        if (widget->inherits(kind))
            return QString::fromLatin1(kind);
    return QStringLiteral("QWidget");
}

// A single-text widget gives a list of one text. A tab bar gives each tab's text, a menu bar the
// texts of its visible actions, and any other widget an empty list.
QStringList textsOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return {label->text()};
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return {edit->text()};
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return {button->text()};
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return {group->title()};
    QStringList texts;
    // The current text comes first and then every item, which is why the floor takes texts.mid(1)
    // as the items. For example, a box showing "9600" with items 4800 and 9600 is written as
    // ["9600","4800","9600"], and a box with no selection starts with "".
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        texts << box->currentText();
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    } else if (const auto *menus = qobject_cast<const QMenuBar *>(widget)) {
        // Hidden actions are left out, so the floor makes only the menus that are on screen.
        for (const QAction *action : menus->actions())
            if (action->isVisible())
                texts << action->text();
    }
    return texts;
}

// The widget's top-left corner is mapped into the window's coordinates, so a nested widget gets a
// place relative to the window. For example, a label at (10,5) inside a group box at (20,40) is
// written at (30,45). That lets the floor make every widget a direct child of its window. The five
// colours are written in a fixed role order, and place() reads them in that same order.
QJsonObject describe(QWidget *widget, const QWidget *window)
{
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QFont font = widget->font();
    const QPalette palette = widget->palette();
    QJsonObject entry{
        {QStringLiteral("kind"), kindOf(widget)},
        {QStringLiteral("rect"), QJsonArray{place.x(), place.y(), place.width(), place.height()}},
        {QStringLiteral("texts"), QJsonArray::fromStringList(textsOf(widget))},
        {QStringLiteral("font"), QJsonArray{font.family(), font.pointSizeF(), font.bold()}},
        {QStringLiteral("fill"), widget->autoFillBackground()},
        {QStringLiteral("colours"), QJsonArray{palette.color(QPalette::Window).name(),
                                               palette.color(QPalette::WindowText).name(),
                                               palette.color(QPalette::Base).name(),
                                               palette.color(QPalette::Text).name(),
                                               palette.color(QPalette::Button).name()}},
    };
    // Only a picture carries its pixels: grab() renders the widget at its present size, and the
    // result is stored as base64 PNG under "png".
    if (entry.value(QStringLiteral("kind")).toString() == QStringLiteral("picture")) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        widget->grab().save(&buffer, "PNG");
        entry.insert(QStringLiteral("png"), QString::fromLatin1(png.toBase64()));
    }
    return entry;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("aisset-dump"));
    const QStringList arguments = QApplication::arguments();
    const qsizetype lang = arguments.indexOf(QStringLiteral("--lang"));
    aisset::text::useLanguage(app, lang >= 0 && lang + 1 < arguments.size() ? arguments.at(lang + 1)
                                                                             : QStringLiteral("zh"));
    // The skin comes from the runtime files, deployed here as at a start.
    const QTemporaryDir dataDir, storeDir;
    // Both folders are temporary and removed when main returns, so the dump never touches the
    // user's data folder, lock or records.
    aisset::ui::WindowStartupPlatform platform(dataDir.path());
    const QString sysDir = aisset::GetSysDir(platform);
    // The runtime files are deployed before the window is made, because the window reads its skin
    // from them.
    aisset::DeployRuntimeFiles(platform, sysDir);
    aisset::ProfileStore store(storeDir.path());
    aisset::ui::MainWindow window(store, sysDir, aisset::LinkSession::Options{});
    window.load();
    // The delay gives the event loop time to lay out and paint the window that load() shows before
    // it is measured. Because the window is the timer's context, the call is dropped if the window
    // is gone.
    QTimer::singleShot(300, &window, [&] {
        QJsonArray widgets;
        // isVisible() is false when any ancestor is hidden, so the widgets on an unshown tab page
        // are skipped. Top-level windows such as popups are skipped as well, because they have no
        // place inside the window.
        for (QWidget *widget : window.findChildren<QWidget *>())
            if (widget->isVisible() && !widget->isWindow())
                widgets.append(describe(widget, &window));
        const QJsonObject layout{{QStringLiteral("size"), QJsonArray{window.width(), window.height()}},
                                 {QStringLiteral("background"), window.palette().color(QPalette::Window).name()},
                                 {QStringLiteral("title"), window.windowTitle()},
                                 {QStringLiteral("widgets"), widgets}};
        // The JSON goes out in one piece, and then the event loop ends, so exec() returns and the
        // program exits.
        std::fputs(QJsonDocument(layout).toJson().constData(), stdout);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
