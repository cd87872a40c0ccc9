// dialogs.cpp — message boxes, modal dialogs built from the game's templates, their controls, file dialogs.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <qdrawutil.h>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>
#include <map>
#include <string.h>
#include <tuple>
#include <vector>

#include "platform/language.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

namespace {

enum { BUTTONS_MASK = 0x0F, ICON_MASK = 0xF0, BOX_OK_CANCEL = 1, BOX_ICON_STOP = 0x10,
       BOX_ICON_INFORMATION = 0x40, ICON_PIXELS = 32,
       CAPTIONLESS_BORDER = 2, FRAME_SHOW_WAIT_MS = 2000, FRAME_SHOW_STEP_MS = 20 };

void CentreOverBoard(QWidget *dialog);

// A message box stands centred over the board, once its size is known as it shows.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        CentreOverBoard(this);
    }
};

QMessageBox::Icon BoxIcon(int style)
{
    switch (style & ICON_MASK) {
    case BOX_ICON_STOP: return QMessageBox::Critical;
    case BOX_ICON_QUESTION: return QMessageBox::Question;
    case BOX_ICON_EXCLAMATION: return QMessageBox::Warning;
    case BOX_ICON_INFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct OpenDialog;

// The client area of a dialog: what the game painted, under the controls; presses go to the game.
class DialogCanvas : public QWidget {
public:
    OpenDialog *owner = nullptr;
    QImage image;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(QRectF(rect()), image); }
    void mousePressEvent(QMouseEvent *e) override;
};

// Escape and the close box tell the game "Cancel" (id 2); only the game closes the dialog. A dialog
// that may not be closed has no close box and ignores Escape: only its own buttons answer it.
class GameDialog : public QDialog {
public:
    OpenDialog *owner = nullptr;
    using QDialog::QDialog;
    void reject() override;

    int border = 0;  // a dialog without a caption draws its own raised frame this wide
    bool mayClose = true;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        e->ignore();
        reject();
    }
    // The control with the focus shows it from the start, not only once Tab was pressed.
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focused = focusWidget()) focused->update();
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!border) return;
        QPainter p(this);
        qDrawWinPanel(&p, rect(), palette(), false);
    }
};

struct OpenDialog {
    GameDialog *dialog;
    DialogCanvas *canvas;
    DialogProc proc;
    std::map<int, QWidget *> controls;
    std::map<int, QButtonGroup *> groupOf;
    std::vector<QButtonGroup *> radioGroups;
    std::vector<QWidget *> tabOrder;  // the controls as Tab visits them
    bool closed = false;
    int result = ANSWER_CANCEL;
};

std::vector<OpenDialog *> openDialogs;  // the innermost last

// The game paints the client area after every event it handled, so what it shows stays current.
void Paint(OpenDialog *d)
{
    if (d->closed) return;
    QImage *boardImage = BoardBuffer();
    DrawInto(&d->canvas->image, d->canvas);
    ForgetPaintedWords(d->canvas);
    d->proc(DIALOG_PAINT, 0, 0, 0);
    DrawInto(boardImage, Board());
}

// Tab enters a run of radio buttons at the checked one (the first enabled one while none is) and
// leaves it at the next control; the arrow keys move within the run. Space on a button Tab reached
// therefore never changes a choice.
void SetRadioTabStops(OpenDialog *d)
{
    for (QButtonGroup *group : d->radioGroups) {
        QAbstractButton *stop = group->checkedButton();
        if (!stop || !stop->isEnabled()) {
            stop = nullptr;
            for (QAbstractButton *b : group->buttons())
                if (b->isEnabled()) {
                    stop = b;
                    break;
                }
        }
        for (QAbstractButton *b : group->buttons())
            b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void Tell(OpenDialog *d, int event, int id, int x, int y)
{
    d->proc(event, id, x, y);
    if (!d->closed) SetRadioTabStops(d);
    Paint(d);
}

void DialogCanvas::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) return;
    QPoint at = e->position().toPoint();
    Tell(owner, DIALOG_CLICK, 0, at.x(), at.y());
}

void GameDialog::reject()
{
    if (mayClose) Tell(owner, DIALOG_COMMAND, ANSWER_CANCEL, 0, 0);
}

OpenDialog *Current() { return openDialogs.empty() ? nullptr : openDialogs.back(); }

QWidget *ControlWidget(int id)
{
    OpenDialog *d = Current();
    if (!d) return nullptr;
    auto found = d->controls.find(id);
    return found == d->controls.end() ? nullptr : found->second;
}

// Dialog units follow the dialog font's character cell: a quarter of its average width across,
// an eighth of its height down, at the cell sizes of the classic dialog fonts.
QSize BaseUnits(int points)
{
    if (points <= 9) return QSize(6, 13);
    if (points <= 11) return QSize(7, 16);
    if (points <= 13) return QSize(9, 20);
    return QSize((points * 3 + 2) / 4, (points * 13 + 4) / 8);
}

// A dialog laid out in dialog units follows the desktop's font when it is larger than the template's:
// a larger desktop font makes the whole dialog larger, its texts with it. A dialog the game paints
// keeps the size of its picture.
int DialogPoints(const DialogTemplate *t)
{
    int desktop = qRound(QApplication::font().pointSizeF());
    return t->width > 0 ? std::max(t->fontPoints, desktop) : t->fontPoints;
}

QRect ToPixels(const DialogControl &c, QSize base)
{
    return QRect(c.x * base.width() / 4, c.y * base.height() / 8, c.width * base.width() / 4,
                 c.height * base.height() / 8);
}

// A narrow sans face whose letters fit the character cell the dialog units are counted in.
QFont DialogFont(QSize base)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(base.height() * 5 / 6);
    return font;
}

QWidget *MakeControl(OpenDialog *d, const DialogControl &c, QButtonGroup **radioGroup, QSize base)
{
    QWidget *parent = d->canvas;
    QString text = QString::fromUtf8(c.text ? c.text : "");
    int id = c.id;
    if (c.kind != CONTROL_RADIO) *radioGroup = nullptr;
    switch (c.kind) {
    case CONTROL_BUTTON:
    case CONTROL_DEFAULT_BUTTON: {
        QPushButton *b = new QPushButton(text, parent);
        b->setAutoDefault(false);
        b->setDefault(c.kind == CONTROL_DEFAULT_BUTTON);
        QObject::connect(b, &QPushButton::clicked, [d, id] { Tell(d, DIALOG_COMMAND, id, 0, 0); });
        return b;
    }
    case CONTROL_RADIO: {
        // Radio buttons that follow one another form one group, as in the game's templates.
        QRadioButton *r = new QRadioButton(text, parent);
        if (!*radioGroup) *radioGroup = new QButtonGroup(d->dialog);
        (*radioGroup)->addButton(r);
        d->groupOf[id] = *radioGroup;
        QObject::connect(r, &QRadioButton::clicked, [d, id] { Tell(d, DIALOG_COMMAND, id, 0, 0); });
        return r;
    }
    case CONTROL_CHECKBOX: {
        QCheckBox *b = new QCheckBox(text, parent);
        QObject::connect(b, &QCheckBox::clicked, [d, id] { Tell(d, DIALOG_COMMAND, id, 0, 0); });
        return b;
    }
    case CONTROL_EDIT: {
        QLineEdit *e = new QLineEdit(text, parent);
        QObject::connect(e, &QLineEdit::textEdited, [d, id] { Tell(d, DIALOG_COMMAND, id, 0, 0); });
        return e;
    }
    case CONTROL_GROUPBOX: return new QGroupBox(text, parent);
    case CONTROL_ICON: {
        QLabel *l = new QLabel(parent);
        QPixmap icon(ResourcePath("icon", 301, ".png"));
        if (!icon.isNull()) l->setPixmap(icon.scaled(ICON_PIXELS, ICON_PIXELS, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return l;
    }
    case CONTROL_RICH_TEXT: {
        // The game's own page (never a player's or a file's text): formatted, read only, no links.
        QTextBrowser *page = new QTextBrowser(parent);
        page->setOpenLinks(false);
        QFont font = DialogFont(base);
        font.setPixelSize(base.height() * 7 / 6);  // a page is read at length: larger than the labels
        page->setFont(font);
        page->setHtml(text);
        return page;
    }
    default: {
        // Texts may hold names typed by a player or read from a file: never read as markup.
        QLabel *l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    }
}

// The control of a template that holds `c` within its group box, or `c` itself outside any.
const DialogControl &EnclosingBox(const DialogTemplate *t, const DialogControl &c)
{
    for (int i = 0; i < t->controlCount; i++) {
        const DialogControl &g = t->controls[i];
        if (g.kind == CONTROL_GROUPBOX && &g != &c && c.x >= g.x && c.y >= g.y && c.x + c.width <= g.x + g.width &&
            c.y + c.height <= g.y + g.height)
            return g;
    }
    return c;
}

bool TakesFocus(const DialogControl &c)
{
    return c.kind != CONTROL_TEXT && c.kind != CONTROL_GROUPBOX && c.kind != CONTROL_ICON;
}

// Tab follows the dialog's layout as it is read: the group boxes (and the controls outside them)
// row by row from the top, left to right, and the controls within a box the same way.
std::vector<int> LayoutOrder(const DialogTemplate *t)
{
    std::vector<int> order;
    for (int i = 0; i < t->controlCount; i++)
        if (TakesFocus(t->controls[i])) order.push_back(i);
    auto key = [t](int i) {
        const DialogControl &c = t->controls[i], &f = EnclosingBox(t, c);
        return std::make_tuple(f.y, f.x, c.y, c.x, i);
    };
    std::sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) < key(b); });
    return order;
}

// The nearest text (or a radio button's) on an edit field's row before it (side -1) or a text after it
// (side 1): its label and its unit; -1 for none.
int Beside(const DialogTemplate *t, const DialogControl &edit, int side)
{
    int best = -1, bestDistance = 0;
    for (int i = 0; i < t->controlCount; i++) {
        const DialogControl &c = t->controls[i];
        if (c.kind != CONTROL_TEXT && !(side < 0 && c.kind == CONTROL_RADIO)) continue;
        if (side > 0 && QString::fromUtf8(c.text).trimmed().endsWith(':')) continue;  // the label of what follows it
        if (!(c.y < edit.y + edit.height && edit.y < c.y + c.height)) continue;
        int distance = side < 0 ? edit.x - (c.x + c.width) : c.x - (edit.x + edit.width);
        if (distance < -2) continue;
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

QString Words(const char *text) { return QString::fromUtf8(text ? text : "").remove('&').remove(':').trimmed(); }

// What a screen reader says of the controls besides their own text: an edit field is named by its
// group box, its label and its unit ("Spelare 1", "Tidsbegränsningar Annan sekunder"), and a label
// before it takes it as its buddy; a radio button or check box in a group box is described by the
// box's title, so two "Normal" choices in two boxes are told apart.
void NameForReaders(const DialogTemplate *t, const std::vector<QWidget *> &made)
{
    for (int i = 0; i < t->controlCount; i++) {
        const DialogControl &c = t->controls[i];
        const DialogControl &box = EnclosingBox(t, c);
        QString title = &box != &c ? Words(box.text) : QString();
        if (c.kind == CONTROL_EDIT) {
            int label = Beside(t, c, -1), unit = Beside(t, c, 1);
            QStringList name;
            if (!title.isEmpty()) name << title;
            if (label >= 0) name << Words(t->controls[label].text);
            if (unit >= 0) name << Words(t->controls[unit].text);
            made[i]->setAccessibleName(name.join(' '));
            if (label >= 0 && t->controls[label].kind == CONTROL_TEXT) static_cast<QLabel *>(made[label])->setBuddy(made[i]);
        } else if ((c.kind == CONTROL_RADIO || c.kind == CONTROL_CHECKBOX) && !title.isEmpty()) {
            made[i]->setAccessibleDescription(title);
        }
    }
}

void BuildControls(OpenDialog *d, const DialogTemplate *t, QSize base)
{
    QButtonGroup *radioGroup = nullptr;
    std::vector<QWidget *> made(t->controlCount);
    for (int i = 0; i < t->controlCount; i++) {
        const DialogControl &c = t->controls[i];
        QButtonGroup *before = radioGroup;
        QWidget *w = MakeControl(d, c, &radioGroup, base);
        if (radioGroup && radioGroup != before) d->radioGroups.push_back(radioGroup);
        QRect at = ToPixels(c, base);
        if (c.kind == CONTROL_ICON) at.setSize(QSize(ICON_PIXELS, ICON_PIXELS));
        w->setGeometry(at);
        if (c.kind == CONTROL_GROUPBOX) w->lower();  // a frame around controls, never over them
        if (c.id > 0) d->controls[c.id] = w;
        made[i] = w;
    }
    NameForReaders(t, made);
    for (int i : LayoutOrder(t)) d->tabOrder.push_back(made[i]);
    for (size_t k = 1; k < d->tabOrder.size(); k++) QWidget::setTabOrder(d->tabOrder[k - 1], d->tabOrder[k]);
}

// Unless the game gave a control the focus as the dialog opened, the first one Tab reaches has it.
void FocusFirstControl(OpenDialog *d)
{
    QWidget *focused = d->dialog->focusWidget();
    for (QWidget *w : d->tabOrder)
        if (w == focused) return;
    for (QWidget *w : d->tabOrder)
        if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// A modal window opened while the main window is still on its way to the screen (at start-up) would
// be placed against where that window is not yet: it is waited for, a little at most.
void AwaitFrameOnScreen()
{
    QMainWindow *frame = Frame();
    QWindow *window = frame->windowHandle();
    if (!frame->isVisible() || !window) return;
    QElapsedTimer waited;
    waited.start();
    while (!window->isExposed() && waited.elapsed() < FRAME_SHOW_WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, FRAME_SHOW_STEP_MS);
}

// A dialog stands centred over the board, within the screen.
void CentreOverBoard(QWidget *dialog)
{
    AwaitFrameOnScreen();
    QWidget *board = Board();
    if (!board->isVisible()) return;
    QRect at(QPoint(0, 0), dialog->frameGeometry().size().expandedTo(dialog->size()));
    at.moveCenter(board->mapToGlobal(board->rect().center()));
    if (QScreen *screen = board->screen()) {
        QRect area = screen->availableGeometry();
        at.moveRight(qMin(at.right(), area.right()));
        at.moveBottom(qMin(at.bottom(), area.bottom()));
        at.moveLeft(qMax(at.left(), area.left()));
        at.moveTop(qMax(at.top(), area.top()));
    }
    dialog->move(at.topLeft());
}

QString FileFilter(const char *filterName, const char *pattern)
{
    QString patterns = QString::fromUtf8(pattern ? pattern : "*");
    // Saved files may come from a system that ignores case: offer both spellings.
    if (patterns.toUpper() != patterns) patterns += " " + patterns.toUpper();
    return QString::fromUtf8(filterName ? filterName : "").trimmed() + " (" + patterns + ")";
}

// The files' dates written the way of the language in use, as it is now: Qt's own list writes them
// the way of the locale the program started in.
class DatesOfTheLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || index.column() != DATE_COLUMN || !files)
            return QIdentityProxyModel::data(index, role);
        return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
    }

private:
    static const int DATE_COLUMN = 3;  // name, size, type, date modified
};

// The chosen path in the system's bytes when it fits the caller's buffer; a longer one is refused (-1), never
// used cut: the caller gets its start only to name it.
int ChooseFile(bool save, char *path, int size, const char *filterName, const char *pattern)
{
    TimersHeld held;
    QFileDialog chooser(Frame(), QString(), InLastFolder(QFile::decodeName(path ? path : "")), FileFilter(filterName, pattern));
    // Qt's own dialog speaks the language in use; a desktop's native one follows the system language.
    // The filter shows the game's name for it; the patterns stay Qt's business.
    chooser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    chooser.setProxyModel(new DatesOfTheLanguage(&chooser));
    chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString suffix = QString::fromUtf8(pattern ? pattern : "").section('.', -1);
    if (!suffix.isEmpty() && !suffix.contains('*')) chooser.setDefaultSuffix(suffix);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return 0;
    QByteArray chosen = QFile::encodeName(chooser.selectedFiles().first());
    if (chosen.size() >= size) {
        int n = size - 1;
        while (n > 0 && (chosen[n] & 0xC0) == 0x80) n--;  // cut on a character's first byte
        memcpy(path, chosen.constData(), n);
        path[n] = 0;
        return -1;
    }
    memcpy(path, chosen.constData(), chosen.size() + 1);
    RememberFolderOf(chooser.selectedFiles().first());
    return 1;
}

// The caption and close box as the template's style asks; without a caption the dialog draws its own
// raised frame.
void SetFrame(GameDialog *dialog, const DialogTemplate *t)
{
    bool captioned = t->title && !(t->style & DIALOG_NO_CAPTION);
    dialog->mayClose = !(t->style & DIALOG_NO_CLOSE);
    dialog->border = captioned ? 0 : CAPTIONLESS_BORDER;
    if (!captioned) dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    else if (!dialog->mayClose) dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (t->title) dialog->setWindowTitle(QString::fromUtf8(t->title));
}

// A message box's button in the language in use.
QString ButtonText(int button) { return QString::fromUtf8(Translate(BOX_CONTEXT, BOX_BUTTON_TEXTS[button])); }

}  // namespace

// Escape and the close box answer as the box's escape button: Avbryt where there is one, else Nej,
// else OK.
int QtAskUser(const char *text, const char *caption, int style)
{
    CentredBox box(Frame());
    box.setWindowTitle(QString::fromUtf8(caption ? caption : ""));
    // The text may name a file or a player: shown as its characters, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromUtf8(text ? text : ""));
    box.setIcon(BoxIcon(style));
    int buttons = style & BUTTONS_MASK;
    QPushButton *yes = nullptr, *no = nullptr, *ok = nullptr, *cancel = nullptr;
    if (buttons == BOX_YES_NO || buttons == BOX_YES_NO_CANCEL) {
        yes = box.addButton(ButtonText(BOX_TEXT_YES), QMessageBox::YesRole);
        no = box.addButton(ButtonText(BOX_TEXT_NO), QMessageBox::NoRole);
    } else {
        ok = box.addButton(ButtonText(BOX_TEXT_OK), QMessageBox::AcceptRole);
    }
    if (buttons == BOX_OK_CANCEL || buttons == BOX_YES_NO_CANCEL) cancel = box.addButton(ButtonText(BOX_TEXT_CANCEL), QMessageBox::RejectRole);
    box.setDefaultButton(yes ? yes : ok);
    box.setEscapeButton(cancel ? cancel : no ? no : ok);
    box.exec();
    QAbstractButton *picked = box.clickedButton();
    if (picked && picked == yes) return ANSWER_YES;
    if (picked && picked == no) return ANSWER_NO;
    if (picked && picked == ok) return ANSWER_OK;
    return ANSWER_CANCEL;
}

// The dialog runs modally inside this call; the procedure hears of its opening, every button, radio,
// box and edit change, every press in the client area, and paints the client area after each.
int QtRunDialog(const DialogTemplate *t, DialogProc proc)
{
    OpenDialog d;
    d.proc = proc;
    d.dialog = new GameDialog(Frame());
    d.dialog->owner = &d;
    SetFrame(d.dialog, t);
    QSize base = BaseUnits(DialogPoints(t));
    d.dialog->setFont(DialogFont(base));
    QSize client(t->width * base.width() / 4, t->height * base.height() / 8);
    if (t->width <= 0) client = QSize(t->clientWidth, t->clientHeight);
    client = client.expandedTo(QSize(t->clientWidth, t->clientHeight)).expandedTo(QSize(1, 1));
    d.canvas = new DialogCanvas();
    d.canvas->owner = &d;
    d.canvas->setParent(d.dialog);
    d.canvas->setGeometry(QRect(QPoint(d.dialog->border, d.dialog->border), client));
    d.canvas->image = NewBuffer(client.width(), client.height(), WholeScale(d.dialog->devicePixelRatioF()));
    d.canvas->image.fill(GameColour(COLOUR_WINDOW));
    d.dialog->setFixedSize(client + QSize(2 * d.dialog->border, 2 * d.dialog->border));
    BuildControls(&d, t, base);
    openDialogs.push_back(&d);
    Tell(&d, DIALOG_INIT, 0, 0, 0);
    if (!d.closed) {
        FocusFirstControl(&d);
        CentreOverBoard(d.dialog);
        d.dialog->exec();
    }
    openDialogs.pop_back();
    delete d.dialog;
    if (openDialogs.empty()) ReleaseDialogPictures();
    return d.result;
}

void QtCloseDialog(int result)
{
    OpenDialog *d = Current();
    if (!d || d->closed) return;
    d->closed = true;
    d->result = result;
    d->dialog->done(result);
}

void QtSetControlText(int id, const char *utf8)
{
    QWidget *w = ControlWidget(id);
    QString text = QString::fromUtf8(utf8 ? utf8 : "");
    if (auto *edit = qobject_cast<QLineEdit *>(w)) edit->setText(text);
    else if (auto *page = qobject_cast<QTextBrowser *>(w)) page->setHtml(text);
    else if (auto *label = qobject_cast<QLabel *>(w)) label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w)) button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(w)) group->setTitle(text);
}

// The text in UTF-8, cut on a character boundary to fit size - 1 bytes.
int QtControlText(int id, char *buffer, int size)
{
    if (size <= 0) return 0;
    QWidget *w = ControlWidget(id);
    QString text;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) text = edit->text();
    else if (auto *page = qobject_cast<QTextBrowser *>(w)) text = page->toPlainText();
    else if (auto *label = qobject_cast<QLabel *>(w)) text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(w)) text = button->text();
    QByteArray bytes = text.toUtf8();
    int n = bytes.size() < size ? bytes.size() : size - 1;
    while (n > 0 && n < bytes.size() && (bytes[n] & 0xC0) == 0x80) n--;
    memcpy(buffer, bytes.constData(), n);
    buffer[n] = 0;
    return n;
}

// Checking a radio button clears the others of its group; clearing one leaves the group empty.
void QtCheckControl(int id, int on)
{
    auto *button = qobject_cast<QAbstractButton *>(ControlWidget(id));
    if (!button) return;
    QButtonGroup *group = Current()->groupOf.count(id) ? Current()->groupOf[id] : nullptr;
    if (group && !on) group->setExclusive(false);
    button->setChecked(on != 0);
    if (group && !on) group->setExclusive(true);
}

int QtControlChecked(int id)
{
    auto *button = qobject_cast<QAbstractButton *>(ControlWidget(id));
    return button && button->isChecked();
}

void QtEnableControl(int id, int on)
{
    if (QWidget *w = ControlWidget(id)) w->setEnabled(on != 0);
}

void QtFocusControl(int id)
{
    if (QWidget *w = ControlWidget(id)) w->setFocus(Qt::TabFocusReason);
}

int QtChooseOpenFile(char *path, int size, const char *filterName, const char *pattern)
{
    return ChooseFile(false, path, size, filterName, pattern);
}

int QtChooseSaveFile(char *path, int size, const char *filterName, const char *pattern)
{
    return ChooseFile(true, path, size, filterName, pattern);
}
