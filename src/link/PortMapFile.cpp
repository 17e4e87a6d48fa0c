/*
 * Reads and edits a text file that maps serial port numbers to device names, with optional by-id
 * and by-path folder lines. One shared pattern recognises "key = value" lines, while '#' lines and
 * any other text are ignored by the parser. withPortPinned and withPortUnpinned rewrite the text
 * line by line, so the other lines keep their text and order. The text is read from disk and
 * written back whole through QSaveFile.
 */
#include "link/PortMapFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace aisset {

namespace {

const QRegularExpression &settingLine()
{
    // The key is digits with an optional "com" prefix in any case, or by-id or by-path. The lazy
    // value group drops trailing spaces; for example, "  COM3 = /dev/ttyUSB0  " captures "COM3"
    // and "/dev/ttyUSB0".
    static const QRegularExpression line(QStringLiteral(R"(^\s*((?:com)?\d+|by-id|by-path)\s*=\s*(\S.*?)\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return line;
}

// The port number a line maps, or 0 for any other line.
int portOfLine(const QString &line)
{
    if (line.trimmed().startsWith(u'#'))
        return 0;
    const QRegularExpressionMatch m = settingLine().match(line);
    if (!m.hasMatch())
        return 0;
    // For example, "COM3" becomes "com3", then "3", then 3, while "by-id" fails toInt and gives 0.
    QString key = m.captured(1).toLower();
    if (key.startsWith(u"com"))
        key = key.mid(3);
    bool isNumber = false;
    const int number = key.toInt(&isNumber);
    return isNumber ? number : 0;
}

QStringList linesOf(const QString &text)
{
    // Text ending in a line end splits into a trailing empty element, for example "3 = a\n" gives
    // ["3 = a",""]. Dropping it keeps a rewrite from adding a blank line.
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line end
    return lines;
}

// Every line gets its own line end, and no lines give an empty text rather than a single "\n".
QString joined(const QStringList &lines) { return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n'; }

} // namespace

PortMapFile parsePortMap(const QString &text)
{
    PortMapFile file;
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed().startsWith(u'#'))
            continue;
        const QRegularExpressionMatch m = settingLine().match(line);
        if (!m.hasMatch())
            continue;
        // The pattern's \s knows only ASCII spaces; a Chinese input method's
        // full-width space or an editor's no-break space ends a name as well.
        const QString value = m.captured(2).trimmed();
        if (value.isEmpty())
            continue;
        const QString key = m.captured(1).toLower();
        if (key == u"by-id")
            file.byIdFolder = value;
        else if (key == u"by-path")
            file.byPathFolder = value;
        else
            file.ports.insert(portOfLine(line), value);
    }
    return file;
}

// The first line that maps the port is replaced in place by "number = device", and later lines for
// that port are dropped. For example, pinning 3 to c in "COM3 = a\n# 3 = x\n3 = b\n" gives "3 =
// c\n# 3 = x\n". If no line maps the port, the entry is appended at the end.
QString withPortPinned(const QString &text, int number, const QString &device)
{
    const QString entry = QStringLiteral("%1 = %2").arg(number).arg(device);
    QStringList lines;
    bool placed = false;
    for (const QString &line : linesOf(text)) {
        if (portOfLine(line) != number) {
            lines.append(line);
        } else if (!placed) {
            lines.append(entry);
            placed = true;
        }
    }
    if (!placed)
        lines.append(entry);
    return joined(lines);
}

// Every line for the port is removed, and *removed, when a pointer is given, tells whether any
// line was.
QString withPortUnpinned(const QString &text, int number, bool *removed)
{
    QStringList lines;
    bool any = false;
    for (const QString &line : linesOf(text)) {
        if (portOfLine(line) == number)
            any = true;
        else
            lines.append(line);
    }
    if (removed)
        *removed = any;
    return joined(lines);
}

QString readPortMapText(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString writePortMapText(const QString &path, const QString &text)
{
    // The folder is made first, because QSaveFile does not create folders. The result is empty on
    // success and a message otherwise.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot make the folder of ") + path;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return path + QStringLiteral(": ") + file.errorString();
    return {};
}

} // namespace aisset
