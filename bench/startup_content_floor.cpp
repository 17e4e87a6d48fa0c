// The floor with the window's content: the least a Qt Widgets window that shows
// what the window shows at its first paint costs. It reads the layout written by
// `start_page_dump` (the window's size and each widget shown: kind, place, texts,
// font, colours, pictures as pixels) and makes each widget as the plain Qt
// widget of its kind, as children of one window, with no style sheet, no
// program behind it and the pictures as ready pixels. Same set-up as
// `startup_floor`; it reports its first paint the same way.
// Usage: startup_content_floor LAYOUT.json [--measure-startup] [--lang zh|en]
#include "FloorSetUp.h"
#include "StartupClock.h"
#include "startup/StartupMarks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <cstdio>

namespace {

// Each dumped kind becomes the plain Qt class of that name, parented directly to the one window. A
// picture becomes a QLabel showing the decoded PNG. Any kind not listed here, including "QWidget"
// and "QStatusBar", becomes a bare QWidget. When there are no texts, `first` is empty.
QWidget *makeWidget(const QString &kind, const QStringList &texts, const QJsonObject &entry, QWidget *window)
{
    const QString first = texts.value(0);
    if (kind == QStringLiteral("QLabel"))
        return new QLabel(first, window);
    if (kind == QStringLiteral("picture")) {
        auto *picture = new QLabel(window);
        QPixmap pixels;
        // A missing or undecodable "png" leaves the pixmap null, and the label then shows nothing.
        pixels.loadFromData(QByteArray::fromBase64(entry.value(QStringLiteral("png")).toString().toLatin1()), "PNG");
        picture->setPixmap(pixels);
        return picture;
    }
    if (kind == QStringLiteral("QLineEdit"))
        return new QLineEdit(first, window);
    if (kind == QStringLiteral("QCheckBox"))
        return new QCheckBox(first, window);
    if (kind == QStringLiteral("QRadioButton"))
        return new QRadioButton(first, window);
    if (kind == QStringLiteral("QPushButton"))
        return new QPushButton(first, window);
    if (kind == QStringLiteral("QGroupBox"))
        return new QGroupBox(first, window);
    if (kind == QStringLiteral("QComboBox")) {
        auto *box = new QComboBox(window);
        // texts holds the current text first and then the items, as textsOf writes them. An empty
        // first text sets index -1, so no item is shown, matching a box that had no selection.
        box->addItems(texts.mid(1));
        if (first.isEmpty())
            box->setCurrentIndex(-1);
        else
            box->setCurrentText(first);
        return box;
    }
    if (kind == QStringLiteral("QTabBar")) {
        auto *tabs = new QTabBar(window);
        for (const QString &text : texts)
            tabs->addTab(text);
        return tabs;
    }
    if (kind == QStringLiteral("QMenuBar")) {
        auto *menus = new QMenuBar(window);
        // Each visible menu title becomes an empty menu of that name; its entries were never
        // dumped.
        for (const QString &text : texts)
            menus->addMenu(text);
        return menus;
    }
    return new QWidget(window);
}

// Reads back the fields that describe() writes: the rectangle as x, y, width and height in window
// coordinates, the font as family, point size and bold, then the colours and fill. A missing field
// reads as 0, an empty string or false.
void place(QWidget *widget, const QJsonObject &entry)
{
    const QJsonArray rect = entry.value(QStringLiteral("rect")).toArray();
    widget->setGeometry(rect.at(0).toInt(), rect.at(1).toInt(), rect.at(2).toInt(), rect.at(3).toInt());
    const QJsonArray font = entry.value(QStringLiteral("font")).toArray();
    QFont shown(font.at(0).toString());
    shown.setPointSizeF(font.at(1).toDouble());
    shown.setBold(font.at(2).toBool());
    widget->setFont(shown);
    const QJsonArray colours = entry.value(QStringLiteral("colours")).toArray();
    QPalette palette = widget->palette();
    const QPalette::ColorRole roles[] = {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Button};
    // The five colours are the roles array above, in the same order that describe() writes them.
    for (int i = 0; i < 5; ++i)
        palette.setColor(roles[i], QColor::fromString(colours.at(i).toString()));
    widget->setPalette(palette);
    widget->setAutoFillBackground(entry.value(QStringLiteral("fill")).toBool());
}

} // namespace

// The marks split the start into the application object, the translations (marked inside
// setUpLikeTheWindow), reading the layout, and making the widgets.
int main(int argc, char **argv)
{
    StartupClock clock;
    QApplication app(argc, argv);
    aisset::startup::mark("application object");
    setUpLikeTheWindow(app, QStringLiteral("aisset-content-floor"));
    const QStringList arguments = QApplication::arguments();
    // The layout's path is the first argument, so it has to come before any option. With no
    // arguments the name is empty, the open fails, and the program exits with 2.
    QFile file(arguments.value(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "startup_content_floor: cannot read the layout %s\n", qPrintable(file.fileName()));
        return 2;
    }
    // A file that is not a JSON object reads as an empty layout: no widgets, and a requested size
    // of 0 by 0.
    const QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();
    aisset::startup::mark("layout read");
    QWidget window;
    const QJsonArray size = layout.value(QStringLiteral("size")).toArray();
    window.resize(size.at(0).toInt(), size.at(1).toInt());
    window.setWindowTitle(layout.value(QStringLiteral("title")).toString());
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor::fromString(layout.value(QStringLiteral("background")).toString()));
    window.setPalette(background);
    // place() runs after construction, so the dumped geometry, font, colours and fill replace the
    // defaults the constructor set.
    for (const QJsonValue value : layout.value(QStringLiteral("widgets")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonArray texts = entry.value(QStringLiteral("texts")).toArray();
        QStringList words;
        for (const QJsonValue text : texts)
            words << text.toString();
        QWidget *widget = makeWidget(entry.value(QStringLiteral("kind")).toString(), words, entry, &window);
        place(widget, entry);
    }
    aisset::startup::mark("widgets");
    // The watch is set up before show(), so it is already in place when the window first paints.
    if (arguments.contains(QStringLiteral("--measure-startup")))
        clock.watch(&window);
    window.show();
    return QApplication::exec();
}
