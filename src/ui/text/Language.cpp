/*
 * Chooses the display language, installs its translations and answers the program's text lookups.
 * The languages on offer are the .qm files carried in the translation folder, with the source
 * language always listed first. useLanguage picks a language, from the system locale when no code
 * is given, sets it as the default locale, installs the translators it needs and records it for
 * currentLanguage. The translate overloads return the untranslated source while a SourceLanguage
 * object is alive on the calling thread, and otherwise ask QCoreApplication.
 */
#include "ui/text/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace aisset::text {

namespace {

// The translations built from translations/aisset_<code>.ts, carried in the program.
const QString kTranslationFolder = QStringLiteral(":/i18n");

// The flag is per thread, so a SourceLanguage scope on one thread leaves the texts of other
// threads translated.
thread_local bool tSourceOnly = false;
// Holds the source language until a successful useLanguage call records another.
QString gCurrent = QString::fromUtf16(kSourceLanguage);

QString translationFile(const QString &code)
{
    return kTranslationFolder + QStringLiteral("/aisset_") + code + QStringLiteral(".qm");
}

// A translator for `file`, installed and owned by the application; false when
// the file cannot be loaded.
bool install(QCoreApplication &app, const QString &file, const QString &folder = {})
{
    // Parented to the application, which deletes it; a translator whose file fails to load is
    // deleted at once.
    auto *translator = new QTranslator(&app);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QLocale localeOf(const QString &code)
{
    // Chinese as written on the mainland, whatever the region of the user.
    if (code == QString::fromUtf16(kSourceLanguage))
        return QLocale(QLocale::Chinese, QLocale::China);
    return QLocale(code);
}

} // namespace

QStringList availableLanguages()
{
    QStringList codes;
    const QStringList files = QDir(kTranslationFolder).entryList(QDir::Files, QDir::Name);
    // For example, "aisset_en.qm" has 12 characters, so mid(7, 2) gives "en".
    for (const QString &file : files)
        if (file.startsWith(u"aisset_") && file.endsWith(u".qm"))
            codes.append(file.mid(7, file.size() - 10)); // between "aisset_" and ".qm"
    // Removing before prepending keeps the source language listed once, and first, even if its own
    // .qm file is carried.
    codes.removeAll(QString::fromUtf16(kSourceLanguage));
    codes.prepend(QString::fromUtf16(kSourceLanguage));
    return codes;
}

// Any Chinese locale, whatever its region, gets the source language. Another language is used only
// when its translation is carried; for example, a German locale without aisset_de.qm also falls
// back to the source.
QString languageFor(const QLocale &locale)
{
    if (locale.language() == QLocale::Chinese)
        return QString::fromUtf16(kSourceLanguage);
    const QString code = QLocale::languageToCode(locale.language());
    return availableLanguages().contains(code) ? code : QString::fromUtf16(kSourceLanguage);
}

bool useLanguage(QCoreApplication &app, const QString &code)
{
    // An unavailable code returns false before anything is changed.
    const QString chosen = code.isEmpty() ? languageFor(QLocale::system()) : code;
    if (!availableLanguages().contains(chosen))
        return false;
    const QLocale locale = localeOf(chosen);
    QLocale::setDefault(locale);
    // The source language needs no translator of the program's own.
    if (chosen != QString::fromUtf16(kSourceLanguage))
        install(app, translationFile(chosen));
    // Qt's own texts are English in the source; any other language loads them,
    // when the system has them installed.
    if (locale.language() != QLocale::English)
        install(app, QStringLiteral("qtbase_") + locale.name(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    gCurrent = chosen;
    return true;
}

QString currentLanguage() { return gCurrent; }

QString translate(const char *context, const char *source)
{
    if (tSourceOnly)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(context, source);
}

// Without translations, %n becomes the plain number, so "%n ports" with n = 3 gives "3 ports".
QString translate(const char *context, const char *source, const char *disambiguation, int n)
{
    if (tSourceOnly)
        return QString::fromUtf8(source).replace(QStringLiteral("%n"), QString::number(n));
    return QCoreApplication::translate(context, source, disambiguation, n);
}

QString translate(const char *context, QStringView source)
{
    // When the current language is the source, the lookup and its UTF-8 conversion are skipped.
    if (tSourceOnly || gCurrent == QString::fromUtf16(kSourceLanguage))
        return source.toString();
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

// The previous flag is saved and restored by the destructor, so nested scopes on one thread
// restore correctly.
SourceLanguage::SourceLanguage() : previous_(tSourceOnly) { tSourceOnly = true; }

SourceLanguage::~SourceLanguage() { tSourceOnly = previous_; }

} // namespace aisset::text
