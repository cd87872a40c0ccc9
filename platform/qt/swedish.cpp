// swedish.cpp — Qt's own texts in Swedish whatever the system language: Qt's catalogue, the texts it lacks.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string.h>

#include "platform/qt/qt_internal.h"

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

}  // namespace

// The file dialogs write dates the system's way, which Qt reads from LC_TIME (LC_ALL, where a person
// has set it, still wins). Before the application object is made, so Qt reads it.
void UseSwedishDates() { qputenv("LC_TIME", "sv_SE.UTF-8"); }

// Qt asks the translator installed last first. Some Qt versions ship their Swedish texts as one
// catalogue "qt", newer ones split them and name the widgets' part "qtbase".
void UseSwedishQtTexts()
{
    QCoreApplication *app = QCoreApplication::instance();
    QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    QLocale::setDefault(swedish);  // dates and sizes in the file dialogs, written the Swedish way
    QCoreApplication::installTranslator(new MissingSwedishTexts(app));
    QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTranslator *catalogue = new QTranslator(app);
    if (catalogue->load(swedish, "qtbase", "_", folder) || catalogue->load(swedish, "qt", "_", folder))
        QCoreApplication::installTranslator(catalogue);
}
