// swedish_texts_test.cpp — Qt's own file dialogs and standard buttons speak Swedish whatever the system
// language (CTest runs these under LANG=C and under an English locale).
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <string.h>

namespace {

QString Plain(QString text) { return text.remove('&'); }

// Every text a person reads or hears in the dialog: the window title, labels, button texts, tool tips
// and the names a screen reader speaks.
QStringList TextsOf(QWidget *dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (QLabel *l : dialog->findChildren<QLabel *>()) texts << Plain(l->text());
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) 
        texts << Plain(b->text()) << b->toolTip() << b->accessibleName();
    texts.removeAll(QString());
    return texts;
}

// The English texts of Qt's own file dialog that must never reach the player.
const char *const ENGLISH_TEXTS[] = {"Save As", "Open", "Save", "Cancel", "Look in:", "File name:",
                                     "Files of type:", "Go back", "Go forward", "Go to the parent directory",
                                     "Create a New Folder", "Change to list view mode",
                                     "Change to detail view mode"};

struct Seen {
    bool wasFileDialog = false;
    bool native = true;
    QStringList texts;
    QString filterShown;
};

// Opens the chooser, records what it shows, then types `name` and accepts (or cancels when empty).
int RunChooser(bool save, Seen *seen, const QString &folder, const char *name, char *path, int size)
{
    QTimer::singleShot(0, [=] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        seen->wasFileDialog = chooser != nullptr;
        if (!chooser) return;
        seen->native = !chooser->testOption(QFileDialog::DontUseNativeDialog);
        seen->texts = TextsOf(chooser);
        QComboBox *types = chooser->findChild<QComboBox *>("fileTypeCombo");
        if (types) seen->filterShown = types->currentText();
        if (!*name) {
            chooser->reject();
            return;
        }
        chooser->setDirectory(folder);
        chooser->selectFile(folder + "/" + QString::fromUtf8(name));
        QMetaObject::invokeMethod(chooser, "accept");
    });
    return save ? Sys->ChooseSaveFile(path, size, " (*.NUB)", "*.nub")
                : Sys->ChooseOpenFile(path, size, " (*.NUB)", "*.nub");
}

void ExpectSwedish(const Seen &seen, const char *title, const char *acceptButton)
{
    ASSERT_TRUE(seen.wasFileDialog);
    EXPECT_FALSE(seen.native);  // a desktop's native dialog would follow the system language
    EXPECT_TRUE(seen.texts.contains(title)) << seen.texts.join(" | ").toStdString();
    for (const char *swedish : {"Leta i:", "Filnamn:", "Filer av typen:", "Avbryt", "Tillbaka", "Föräldrakatalog",
                                "Skapa ny mapp", "Listvy"})
        EXPECT_TRUE(seen.texts.contains(QString::fromUtf8(swedish))) << swedish;
    EXPECT_TRUE(seen.texts.contains(QString::fromUtf8(acceptButton))) << acceptButton;
    for (const char *english : ENGLISH_TEXTS) EXPECT_FALSE(seen.texts.contains(english)) << english;
    EXPECT_EQ(seen.filterShown, "(*.NUB)");  // the game's own name for its files, once
}

TEST(SwedishQtTexts, TheSaveDialogSpeaksSwedishAndAddsTheSuffix)
{
    QTemporaryDir folder;
    Seen seen;
    char path[256] = "SaveNubo.nub";
    ASSERT_EQ(RunChooser(true, &seen, folder.path(), "mitt spel", path, sizeof path), 1);
    ExpectSwedish(seen, "Spara som", "Spara");
    EXPECT_EQ(QString::fromUtf8(path), folder.path() + "/mitt spel.nub");
}

TEST(SwedishQtTexts, TheOpenDialogSpeaksSwedishAndCancelChoosesNothing)
{
    QTemporaryDir folder;
    Seen seen;
    char path[256] = "";
    EXPECT_EQ(RunChooser(false, &seen, folder.path(), "", path, sizeof path), 0);
    ExpectSwedish(seen, "Öppna", "Öppna");
    EXPECT_STREQ(path, "");
}

// Saving over a file asks first, with Qt's own question box: its text and its buttons are Swedish.
TEST(SwedishQtTexts, ReplacingAFileIsAskedInSwedish)
{
    QTemporaryDir folder;
    QFile existing(folder.path() + "/gammal.nub");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString question;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        QTimer::singleShot(0, [&, chooser] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box) {
                question = box->text();
                for (QAbstractButton *b : box->buttons()) buttons << Plain(b->text());
                box->button(QMessageBox::Yes)->click();
            } else {
                chooser->reject();
            }
        });
        chooser->setDirectory(folder.path());
        chooser->selectFile(existing.fileName());
        QMetaObject::invokeMethod(chooser, "accept");
    });
    char path[256] = "";
    EXPECT_EQ(Sys->ChooseSaveFile(path, sizeof path, " (*.NUB)", "*.nub"), 1);
    EXPECT_TRUE(question.contains("finns redan")) << question.toStdString();
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Ja", "Nej"}));
    EXPECT_EQ(QString::fromUtf8(path), existing.fileName());
}

// The file dialogs' date column is written with the system locale's short format.
TEST(SwedishQtTexts, DatesAreWrittenTheSwedishWay)
{
    QDateTime modified(QDate(2026, 12, 18), QTime(14, 15));
    EXPECT_EQ(QLocale::system().toString(modified, QLocale::ShortFormat), "2026-12-18 14:15");
}

TEST(SwedishQtTexts, StandardButtonsAreSwedish)
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No | QDialogButtonBox::Save | QDialogButtonBox::Close |
                         QDialogButtonBox::Open);
    struct Case {
        QDialogButtonBox::StandardButton button;
        const char *text;
    } cases[] = {{QDialogButtonBox::Ok, "OK"},     {QDialogButtonBox::Cancel, "Avbryt"},
                 {QDialogButtonBox::Yes, "Ja"},    {QDialogButtonBox::No, "Nej"},
                 {QDialogButtonBox::Save, "Spara"}, {QDialogButtonBox::Close, "Stäng"},
                 {QDialogButtonBox::Open, "Öppna"}};
    for (const Case &c : cases) EXPECT_EQ(Plain(box.button(c.button)->text()), QString::fromUtf8(c.text));
}

}  // namespace
