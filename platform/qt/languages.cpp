// languages.cpp — Qt's own texts and dates in the player's language: Qt's catalogue, the Swedish texts it lacks, the kept choice.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <stdlib.h>
#include <string.h>

#include "platform/language.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

namespace {

struct QtText {
    const char *context;
    const char *english;
    const char *swedish;
};

// What the file dialogs and the standard buttons show that Qt's Swedish catalogue has no text for
// (the catalogue of some Qt versions predates these texts).
const QtText MISSING_TEXTS[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Spara"},
    {"QPlatformTheme", "Save All", "Spara alla"},
    {"QPlatformTheme", "Open", "Öppna"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "Yes to &All", "Ja till &alla"},
    {"QPlatformTheme", "&No", "&Nej"},
    {"QPlatformTheme", "N&o to All", "N&ej till alla"},
    {"QPlatformTheme", "Abort", "Avbryt"},
    {"QPlatformTheme", "Retry", "Försök igen"},
    {"QPlatformTheme", "Ignore", "Ignorera"},
    {"QPlatformTheme", "Close", "Stäng"},
    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Discard", "Förkasta"},
    {"QPlatformTheme", "Help", "Hjälp"},
    {"QPlatformTheme", "Apply", "Verkställ"},
    {"QPlatformTheme", "Reset", "Återställ"},
    {"QPlatformTheme", "Restore Defaults", "Återställ standardvärden"},
    {"QFileDialog", "Look in:", "Leta i:"},
    {"QFileDialog", "&New Folder", "&Ny mapp"},
    {"QFileDialog", "Show ", "Visa "},
    {"QFileDialog", "Go back", "Gå tillbaka"},
    {"QFileDialog", "Go forward", "Gå framåt"},
    {"QFileDialog", "Go to the parent directory", "Gå till föräldrakatalogen"},
    {"QFileDialog", "Create a New Folder", "Skapa en ny mapp"},
    {"QFileDialog", "Change to list view mode", "Byt till listvy"},
    {"QFileDialog", "Change to detail view mode", "Byt till detaljerad vy"},
    {"QFileDialog", "Sidebar", "Sidopanel"},
    {"QFileDialog", "List of places and bookmarks", "Platser och bokmärken"},
    {"QFileDialog", "Files", "Filer"},
    {"QFileSystemModel", "Computer", "Dator"},
    {"QAbstractFileIconProvider", "Folder", "Mapp"},
    {"QAbstractFileIconProvider", "Drive", "Enhet"},
};

// Asked only after Qt's own catalogue, so a fuller catalogue of a newer Qt keeps its own words.
class MissingSwedishTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *english, const char *, int) const override
    {
        if (!context || !english) return QString();
        for (const QtText &t : MISSING_TEXTS)
            if (strcmp(t.context, context) == 0 && strcmp(t.english, english) == 0)
                return QString::fromUtf8(t.swedish);
        return QString();
    }
};

QTranslator *QtCatalogue;    // Qt's own catalogue of the language in use, if it has one
QTranslator *MissingTexts;   // what Qt's Swedish catalogue lacks

// The locale that writes dates and numbers the language's way: the desktop's own when it speaks the
// language, else the language's usual one ("sv" gives sv_SE, "en" en_US).
QLocale LocaleOf(const char *code)
{
    QLocale system = QLocale::system();
    QLocale language(QString::fromUtf8(code));
    return system.language() == language.language() ? system : language;
}

}  // namespace

// The language of the locale the environment gives dates ("sv" of LC_TIME=sv_SE.UTF-8), as Qt reads it.
QString DatesLanguage()
{
    for (const char *name : {"LC_ALL", "LC_TIME", "LANG"}) {
        QString value = QString::fromUtf8(qgetenv(name));
        if (!value.isEmpty()) return value.section('.', 0, 0).section('@', 0, 0).section('_', 0, 0);
    }
    return QString();
}

// Qt reads the locale of its dates (the file dialogs write them the system's way) from the environment
// once, when the application object is made: the kept choice of language, or else the environment's,
// decides before that, and dates of another language than the one in use are asked for in the usual
// locale of the language in use through LC_TIME (LC_ALL, where a person has set it, still wins).
void StartLanguage()
{
    ChooseLanguage(KeptLanguageChoice().toUtf8().constData());
    // Only the language's code ("sv" gives Qt sv_SE): a QLocale made here would fix the system's
    // locale before LC_TIME is set.
    QString code = QString::fromUtf8(LanguageInUse());
    if (DatesLanguage() != code.section('_', 0, 0)) qputenv("LC_TIME", code.toUtf8());
}

// Qt asks the translator installed last first. Some Qt versions ship their texts as one catalogue
// "qt", newer ones split them and name the widgets' part "qtbase". English is Qt's own language.
void UseQtTexts()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (QtCatalogue) QCoreApplication::removeTranslator(QtCatalogue);
    if (MissingTexts) QCoreApplication::removeTranslator(MissingTexts);
    delete QtCatalogue;
    delete MissingTexts;
    QtCatalogue = MissingTexts = nullptr;
    const char *code = LanguageInUse();
    QLocale locale = LocaleOf(code);
    QLocale::setDefault(locale);  // dates and sizes in the file dialogs, written the language's way
    if (strcmp(code, SOURCE_LANGUAGE) == 0) {
        MissingTexts = new MissingSwedishTexts(app);
        QCoreApplication::installTranslator(MissingTexts);
    }
    QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QtCatalogue = new QTranslator(app);
    if (QtCatalogue->load(locale, "qtbase", "_", folder) || QtCatalogue->load(locale, "qt", "_", folder)) {
        QCoreApplication::installTranslator(QtCatalogue);
    } else {
        delete QtCatalogue;
        QtCatalogue = nullptr;
    }
}

void QtUseLanguageChoice(const char *choice)
{
    KeepLanguageChoice(choice);
    UseQtTexts();
}
