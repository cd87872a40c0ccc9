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
#include "model/game_state.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/resources.h"
#include "view/string_table.h"
#include "view/translation.h"

#include "game_window.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <stdio.h>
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
            bool radio = qobject_cast<QRadioButton *>(w) != nullptr;
            QRect contents = b->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
            fits = fm.horizontalAdvance(text) <= contents.width() && fm.height() <= b->height();
            // The indicator keeps a pixel above and below: else its ring is cut off at the edges.
            QRect indicator = b->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, b);
            fits = fits && indicator.top() >= 1 && indicator.bottom() <= b->height() - 2;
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
QSize SeenSize;

// Looks at the dialog once it is up, then closes it.
void LookAndClose(int event, int, int, int)
{
    if (event != DIALOG_INIT) return;
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog) {
            SeenClipped = Clipped(dialog);
            SeenTitle = dialog->windowTitle();
            SeenSize = dialog->size();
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

// A desktop font of 20 points makes the dialogs laid out in dialog units larger, every text still whole;
// the painted ones keep their picture's size.
TEST_F(InLanguage, EveryDialogFollowsATwentyPointDesktopFontWithItsTextsWhole)
{
    QFont before = QApplication::font();
    for (const char *language : {"sv", "en"}) {
        Use(language);
        for (const DialogTemplate *dialog : DIALOGS) {
            QApplication::setFont(before);
            Sys->RunDialog(ShownDialog(dialog), LookAndClose);
            QSize usual = SeenSize;
            QFont large = before;
            large.setPointSize(20);
            QApplication::setFont(large);
            SeenClipped = QStringList{"(not looked at)"};
            Sys->RunDialog(ShownDialog(dialog), LookAndClose);
            EXPECT_TRUE(SeenClipped.isEmpty()) << language << " dialog " << dialog->id << ": "
                                               << SeenClipped.join(" | ").toStdString();
            if (dialog->width > 0) {
                EXPECT_GT(SeenSize.width(), usual.width() * 3 / 2) << dialog->id;
                EXPECT_GT(SeenSize.height(), usual.height() * 3 / 2) << dialog->id;
            } else {
                EXPECT_EQ(SeenSize, usual) << dialog->id;
            }
        }
    }
    QApplication::setFont(before);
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
    EXPECT_EQ(SubmenuEntries("&Options", "Lan&guage"), QStringList({"&System language", "S&venska", "&English *"}));
    DoCommand(CMD_LANGUAGE_FIRST);
    EXPECT_EQ(PullDownTitles(), QStringList({"&Nubo", "&Välj", "&Hastighet", "&Tillbehör", "&?"}));
    EXPECT_EQ(SubmenuEntries("&Välj", "S&pråk"), QStringList({"&Systemets språk", "S&venska *", "&English"}));
    DrainQueue();
}

namespace {

// The texts the status line shows (ShowStatus's callers and the refusals).
const int STATUS_TEXTS[] = {
    TEXT_NOT_ALL_GROUPED, TEXT_NO_SOLUTION, TEXT_YOUR_TURN, TEXT_ROW_NOT_YOURS, TEXT_TILE_NOT_YOURS,
    TEXT_NOT_A_GROUP, TEXT_NEED_30, TEXT_I_DRAW, TEXT_I_WANT_TO_PLAY, TEXT_MAKING_ROOM, TEXT_OPEN_FIRST,
    TEXT_GROUPS_OF_THREE, TEXT_OPENING_ACCEPTED, TEXT_DRAW_OR_PLAY, TEXT_GAME_OVER, TEXT_TURN_UNDONE,
    TEXT_GROUPS_INVALID, TEXT_YOU_WON, TEXT_I_WON, TEXT_PLAYED_TILES, TEXT_DRAWN_GAME, TEXT_ALL_GROUPS_VALID,
    TEXT_CLICK_TO_BEGIN, TEXT_KEEP_MORE_EMPTY, TEXT_MY_TILES, TEXT_GRACE, TEXT_MOVE_THE_GROUP,
    TEXT_TILE_DOES_NOT_FIT, TEXT_TILES_DO_NOT_FIT,
};

const QRgb AROUND = qRgb(1, 2, 3);

// Device pixels of the status line's rows that the text changed: inside the line and beyond its end.
void StatusInk(int *inside, int *beyond)
{
    const QImage &buffer = *QtBackBuffer();
    int scale = int(buffer.devicePixelRatio());
    const Rect &line = CellRect[SLOT_STATUS];
    QRgb window = buffer.pixel(line.left * scale, line.top * scale);
    *inside = *beyond = 0;
    for (int y = line.top * scale; y < line.bottom * scale && y < buffer.height(); y++)
        for (int x = 0; x < buffer.width(); x++) {
            QRgb p = buffer.pixel(x, y) | 0xFF000000;
            if (x < line.right * scale) *inside += p != (window | 0xFF000000);
            else *beyond += p != (AROUND | 0xFF000000);
        }
}

}  // namespace

// The longest name a seat may have on turn, then the text: it fits the line in both layouts, at a
// smaller size where it must, never running on past the line's end.
TEST_F(InLanguage, EveryStatusTextFitsTheStatusLineInBothLayouts)
{
    ResetGameTables();
    CreateMainWindow();
    CreateFonts();
    PictureMode = 0;
    TurnCounter = 0;
    LastPlayer = 1;
    IsComputer[0] = 0;
    NameSeat(PlayerNames, 0, "Wwwwwwwwwwwwwwwwwww");
    for (const char *language : {"sv", "en"}) {
        Use(language);
        for (int large : {0, 1}) {
            LargeLayout = large;
            LoadLayout();
            Sys->PlaceWindow(4, 4, large ? 959 : 751, FrameHeight + (large ? 667 : 519));
            for (int id : STATUS_TEXTS) {
                const QImage &buffer = *QtBackBuffer();
                Rect all = {0, 0, int(buffer.width() / buffer.devicePixelRatio()), int(buffer.height() / buffer.devicePixelRatio())};
                Sys->FillArea(&all, 0x010203);
                ShowStatus(id, 0);
                int inside, beyond;
                StatusInk(&inside, &beyond);
                EXPECT_GT(inside, 0) << language << " " << id;
                EXPECT_EQ(beyond, 0) << language << (large ? " large " : " small ") << StatusText;
            }
        }
    }
    DrainQueue();
}

// The words the game writes on the about box's and the results' pictures fit their places there.
TEST_F(InLanguage, ThePicturesWordsFitTheirPlacesInEachLanguage)
{
    CreateFonts();
    struct Words {
        int text, font, room;
    } words[] = {
        {TEXT_ABOUT_TAGLINE, FONT_PICTURE_TITLE, 300}, {TEXT_ABOUT_LEVELS, FONT_PICTURE_LINE, 300},
        {TEXT_ABOUT_VERSION, FONT_PICTURE_SMALL, 300}, {TEXT_RESULTS_HEADING, FONT_PICTURE_BANNER, 290},
        {TEXT_RESULTS_LOST, FONT_PICTURE_BANNER, 290}, {TEXT_RESULTS_WON, FONT_PICTURE_BANNER, 290},
        {TEXT_RESULTS_PLAYER, FONT_PICTURE_HEAD, 95},  {TEXT_RESULTS_WINS, FONT_PICTURE_HEAD, 65},
        {TEXT_RESULTS_PENALTY, FONT_PICTURE_HEAD, 88},
    };
    for (const char *language : {"sv", "en"}) {
        Use(language);
        for (const Words &w : words) {
            EXPECT_LE(Sys->TextWidth(StringText(w.text), w.font), w.room) << language << " " << StringText(w.text);
            EXPECT_GT(Sys->TextWidth(StringText(w.text), w.font), 0) << language << " " << w.text;
        }
    }
}

// The file dialog's list writes its files' dates the way of the language in use as soon as it is
// chosen, not only from the next start.
TEST_F(InLanguage, TheFileDialogsDatesFollowTheLanguageAtOnce)
{
    QTemporaryDir folder;
    QString name = folder.path() + "/spel.nub";
    QDateTime when(QDate(2026, 12, 18), QTime(14, 15));
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    struct Case {
        const char *language, *date;
    } cases[] = {{"en", "12/18/26 2:15 PM"}, {"sv", "2026-12-18 14:15"}};
    for (const Case &c : cases) {
        Use(c.language);
        QString shown;
        QTimer::singleShot(0, [&] {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            auto *list = chooser->findChild<QTreeView *>("treeView");
            ASSERT_NE(list, nullptr);
            auto dateOfTheFile = [&] {
                QAbstractItemModel *model = list->model();
                for (int row = 0; row < model->rowCount(list->rootIndex()); row++)
                    if (model->index(row, 0, list->rootIndex()).data().toString() == "spel.nub")
                        shown = model->index(row, 3, list->rootIndex()).data().toString();
                return !shown.isEmpty();
            };
            QTest::qWaitFor(dateOfTheFile);  // the list is read in the background
            chooser->reject();
        });
        QByteArray start = (folder.path() + "/").toUtf8();
        char path[256];
        snprintf(path, sizeof path, "%s", start.constData());
        EXPECT_EQ(Sys->ChooseOpenFile(path, sizeof path, StringText(TEXT_FILE_TYPE), "*.nub"), 0);
        EXPECT_EQ(shown, c.date) << c.language;
    }
}
