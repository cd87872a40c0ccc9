// languages_test.cpp — the window in each language: every dialog's texts fit their controls, Qt's own
// dialogs and the message boxes speak the language chosen, and the menu bar follows the choice at once.
// (CTest runs these at densities 1, 1.5 and 2.)
#include "ids/ids.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "shell/reset.h"
#include "turns/commands.h"
#include "view/resources.h"
#include "view/string_table.h"
#include "view/translation.h"

#include "game_window.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <string.h>

namespace {

// Every test here leaves the program in Swedish, as the others expect it.
class InLanguage : public testing::Test {
protected:
    void Use(const char *code)
    {
        ChooseLanguage(code);
        Sys->UseLanguageChoice(code);
    }
    void TearDown() override { Use(SOURCE_LANGUAGE); }
};

const DialogTemplate *const DIALOGS[] = {
    &LANDSCAPE_DIALOG, &ABOUT_DIALOG, &TURN_DIALOG_LARGE, &TURN_DIALOG_SMALL,
    &SETTINGS_DIALOG,  &RESULTS_DIALOG, &TIME_LIMIT_DIALOG, &RULES_DIALOG,
};

QString Plain(QString text) { return text.remove('&'); }

// The texts of the dialog that do not fit their control: cut at the side or below, or a control
// reaching out of the dialog.
QStringList Clipped(QWidget *dialog)
{
    QStringList clipped;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(dialog) || !w->parentWidget()) continue;
        QFontMetrics fm(w->font());
        QString text;
        bool fits = true;
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            text = Plain(b->text());
            int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            fits = fm.horizontalAdvance(text) + margin <= b->width() && fm.height() <= b->height();
        } else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
            // The text stands right of the indicator, in the part the style gives it.
            auto *b = static_cast<QAbstractButton *>(w);
            text = Plain(b->text());
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            QRect contents = b->style()->subElementRect(
                qobject_cast<QRadioButton *>(w) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
            fits = fm.horizontalAdvance(text) <= contents.width() && fm.height() <= b->height();
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            text = l->text();
            if (text.isEmpty()) continue;
            fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height() : l->sizeHint().width() <= l->width();
            for (const QString &word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                fits = fits && fm.horizontalAdvance(word) <= l->width();
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            text = g->title();
            fits = fm.horizontalAdvance(text) + 2 * fm.averageCharWidth() <= g->width();
        } else {
            continue;
        }
        if (!w->parentWidget()->rect().contains(w->geometry())) fits = false;
        if (!fits) clipped << text;
    }
    return clipped;
}

QStringList SeenClipped;
QString SeenTitle;

// Looks at the dialog once it is up, then closes it.
void LookAndClose(int event, int, int, int)
{
    if (event != DIALOG_INIT) return;
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog) {
            SeenClipped = Clipped(dialog);
            SeenTitle = dialog->windowTitle();
        }
        Sys->CloseDialog(1);
    });
}

}  // namespace

TEST_F(InLanguage, EveryDialogsTextsFitTheirControlsInEachLanguage)
{
    const char *languages[] = {"sv", "en"};
    for (const char *language : languages) {
        Use(language);
        for (const DialogTemplate *dialog : DIALOGS) {
            SeenClipped = QStringList{"(not looked at)"};
            Sys->RunDialog(ShownDialog(dialog), LookAndClose);
            EXPECT_TRUE(SeenClipped.isEmpty()) << language << " dialog " << dialog->id << ": "
                                               << SeenClipped.join(" | ").toStdString();
            if (dialog->title && *dialog->title && !(dialog->style & DIALOG_NO_CAPTION))
                EXPECT_EQ(SeenTitle, QString::fromUtf8(Translate(CONTEXT_DIALOG, dialog->title)));
        }
    }
}

// The check itself: a text longer than its control is seen.
TEST_F(InLanguage, ATextTooLongForItsControlIsSeen)
{
    const DialogControl controls[] = {
        {CONTROL_RADIO, 31, "Ett alldeles för långt namn på en knapp", 10, 10, 40, 10},
        {CONTROL_TEXT, -1, "Kort", 10, 30, 40, 10},
        {CONTROL_BUTTON, 2, "Avbryt med en lång text", 10, 50, 30, 14},
    };
    const DialogTemplate tight = {999, "Prov", "MS Sans Serif", 9, 120, 80, 0, 0, controls, 3, 0};
    SeenClipped.clear();
    Sys->RunDialog(&tight, LookAndClose);
    EXPECT_EQ(SeenClipped.size(), 2) << SeenClipped.join(" | ").toStdString();
    EXPECT_TRUE(SeenClipped.contains("Ett alldeles för långt namn på en knapp"));
    EXPECT_TRUE(SeenClipped.contains("Avbryt med en lång text"));
}

TEST_F(InLanguage, MessageBoxesAnswerWithTheButtonsOfTheLanguage)
{
    struct Case {
        const char *language, *yes, *no;
    } cases[] = {{"en", "Yes", "No"}, {"sv", "Ja", "Nej"}};
    for (const Case &c : cases) {
        Use(c.language);
        QStringList seen;
        QTimer::singleShot(0, [&seen, &c] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            for (QPushButton *b : box->findChildren<QPushButton *>()) {
                seen << b->text();
                if (b->text() == c.no) QTimer::singleShot(0, b, &QPushButton::click);
            }
        });
        EXPECT_EQ(Sys->AskUser("?", "", BOX_YES_NO | BOX_ICON_QUESTION), ANSWER_NO) << c.language;
        seen.sort();
        QStringList expected{c.yes, c.no};
        expected.sort();
        EXPECT_EQ(seen, expected) << c.language;
    }
}

// Qt's own file dialog in English: its labels and buttons from Qt, the game's name for its files.
TEST_F(InLanguage, TheFileDialogSpeaksEnglishWhenEnglishIsChosen)
{
    Use("en");
    QStringList texts;
    QString filter;
    QTimer::singleShot(0, [&] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        for (QLabel *l : chooser->findChildren<QLabel *>()) texts << Plain(l->text());
        for (QAbstractButton *b : chooser->findChildren<QAbstractButton *>()) texts << Plain(b->text());
        filter = chooser->selectedNameFilter();
        chooser->reject();
    });
    char path[256] = "";
    EXPECT_EQ(Sys->ChooseOpenFile(path, sizeof path, StringText(TEXT_FILE_TYPE), "*.nub"), 0);
    for (const char *english : {"Look in:", "File name:", "Cancel", "Open"})
        EXPECT_TRUE(texts.contains(english)) << english << ": " << texts.join(" | ").toStdString();
    for (const char *swedish : {"Leta i:", "Filnamn:", "Avbryt", "Öppna"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(swedish))) << swedish;
    EXPECT_TRUE(filter.startsWith("Saved Nubo games")) << filter.toStdString();
}

namespace {

QStringList PullDownTitles()
{
    QStringList titles;
    for (QAction *a : QtMainWindow()->menuBar()->actions()) titles << a->text();
    return titles;
}

// The entries of the submenu that the pull-down `title` holds under `submenu`, with their checks.
QStringList SubmenuEntries(const QString &title, const QString &submenu)
{
    QStringList entries;
    for (QAction *a : QtMainWindow()->menuBar()->actions())
        if (a->text() == title && a->menu())
            for (QAction *item : a->menu()->actions())
                if (item->text() == submenu && item->menu())
                    for (QAction *choice : item->menu()->actions())
                        if (!choice->isSeparator()) entries << choice->text() + (choice->isChecked() ? " *" : "");
    return entries;
}

}  // namespace

TEST_F(InLanguage, TheLanguageChoiceRebuildsTheMenuBarAtOnce)
{
    ResetGameTables();
    OpenGameWindow();
    EXPECT_EQ(PullDownTitles(), QStringList({"&Nubo", "&Välj", "&Hastighet", "&Tillbehör", "&?"}));
    DoCommand(CMD_LANGUAGE_FIRST + 1);  // the first catalogue's language: English
    EXPECT_STREQ(LanguageInUse(), "en");
    EXPECT_EQ(PullDownTitles(), QStringList({"&Nubo", "&Options", "&Speed", "&Tools", "&?"}));
    EXPECT_EQ(SubmenuEntries("&Options", "Lan&guage"), QStringList({"&System language", "Svenska", "English *"}));
    DoCommand(CMD_LANGUAGE_FIRST);
    EXPECT_EQ(PullDownTitles(), QStringList({"&Nubo", "&Välj", "&Hastighet", "&Tillbehör", "&?"}));
    EXPECT_EQ(SubmenuEntries("&Välj", "S&pråk"), QStringList({"&Systemets språk", "Svenska *", "English"}));
    DrainQueue();
}
