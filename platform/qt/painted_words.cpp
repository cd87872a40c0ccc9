// painted_words.cpp — the words the game paints into a dialog (the about box, the results) given to a screen reader as text, the results as a table.
//
// A painted dialog is a picture to Qt. Every text the game writes into one is kept here with its
// place, and the dialog's client area tells a reader those words: line by line as its text, and the
// lines of two or more words as a table whose first such line holds the columns' headings.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/qt/qt_internal.h"

namespace {

enum { SAME_LINE_PIXELS = 4, SHADOW_PIXELS = 2 };

struct Word {
    QPoint at;
    QString text;
};
typedef std::vector<std::vector<QString>> Lines;

std::map<const QWidget *, std::vector<Word>> Written;

// The words in lines from the top, each line from the left; a word written again a pixel or two
// beside itself (a shadow under the letters) counts once.
Lines LinesOf(const QWidget *w)
{
    std::vector<Word> words = Written.count(w) ? Written[w] : std::vector<Word>();
    std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    Lines lines;
    std::vector<Word> kept;
    int lineTop = 0;
    for (const Word &word : words) {
        bool shadow = false;
        for (const Word &k : kept)
            shadow |= k.text == word.text && (k.at - word.at).manhattanLength() <= 2 * SHADOW_PIXELS;
        if (shadow) continue;
        if (lines.empty() || word.at.y() - lineTop > SAME_LINE_PIXELS) {
            lines.push_back({});
            lineTop = word.at.y();
        }
        kept.push_back(word);
        lines.back().push_back(word.text.trimmed());
    }
    return lines;
}

// The lines of two or more words: the table, its headings first.
Lines TableOf(const QWidget *w)
{
    Lines table;
    for (const auto &line : LinesOf(w))
        if (line.size() >= 2) table.push_back(line);
    return table;
}

// One word of the table.
class TableCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TableCell(QWidget *area, int row, int column) : area(area), row(row), column(column) {}
    QPointer<QWidget> area;
    const int row, column;  // row 0 is the first line below the headings

    QString Text() const
    {
        Lines table = area ? TableOf(area) : Lines();
        int line = row + 1;
        return line < int(table.size()) && column < int(table[line].size()) ? table[line][column] : QString();
    }

    bool isValid() const override { return !area.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return area ? area->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(area.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Text() : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }
};

// The cells made for an area, kept until its words are painted anew or it goes.
std::map<const QWidget *, std::map<std::pair<int, int>, TableCell *>> Cells;

void DropCells(const QWidget *w)
{
    for (auto &cell : Cells[w]) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell.second));
    Cells.erase(w);
}

TableCell *CellOf(QWidget *w, int row, int column)
{
    TableCell *&cell = Cells[w][{row, column}];
    if (!cell) {
        cell = new TableCell(w, row, column);
        QAccessible::registerAccessibleInterface(cell);
    }
    return cell;
}

// The client area of a painted dialog: its words as its text, the table as a table, the cells after
// the dialog's own controls among its children.
class PaintedArea : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PaintedArea(QWidget *w) : QAccessibleWidget(w, QAccessible::Pane) {}

    Lines Table() const { return TableOf(widget()); }
    int Rows() const { return std::max(0, int(Table().size()) - 1); }
    int Columns() const
    {
        int columns = 0;
        for (const auto &line : Table()) columns = std::max(columns, int(line.size()));
        return columns;
    }

    QAccessible::Role role() const override { return Table().size() >= 2 ? QAccessible::Table : QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name && t != QAccessible::Description) return QAccessibleWidget::text(t);
        QStringList said;
        for (const auto &line : LinesOf(widget())) said << QStringList(line.begin(), line.end()).join(' ');
        return said.join('\n');
    }

    int childCount() const override { return QAccessibleWidget::childCount() + Rows() * Columns(); }
    QAccessibleInterface *child(int index) const override
    {
        int own = QAccessibleWidget::childCount();
        if (index < own) return QAccessibleWidget::child(index);
        index -= own;
        int columns = Columns();
        return columns && index < Rows() * columns ? cellAt(index / columns, index % columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto &cell : Cells[widget()])
            if (cell.second == child) return QAccessibleWidget::childCount() + cell.first.first * Columns() + cell.first.second;
        return QAccessibleWidget::indexOfChild(child);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface && Table().size() >= 2) return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= Rows() || column >= Columns()) return nullptr;
        return CellOf(widget(), row, column);
    }
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int column) const override
    {
        Lines table = Table();
        return !table.empty() && column >= 0 && column < int(table[0].size()) ? table[0][column] : QString();
    }
    QString rowDescription(int) const override { return QString(); }
    int columnCount() const override { return Columns(); }
    int rowCount() const override { return Rows(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

const char PAINTED_PROPERTY[] = "nuboPaintedWords";

QAccessibleInterface *PaintedFactory(const QString &, QObject *object)
{
    QWidget *w = qobject_cast<QWidget *>(object);
    if (w && w->property(PAINTED_PROPERTY).toBool()) return new PaintedArea(w);
    return nullptr;
}

}  // namespace

void ForgetPaintedWords(QWidget *area)
{
    static bool installed;
    if (!installed) QAccessible::installFactory(PaintedFactory);
    installed = true;
    if (!area->property(PAINTED_PROPERTY).toBool()) {
        area->setProperty(PAINTED_PROPERTY, true);
        QObject::connect(area, &QObject::destroyed, [area] {
            DropCells(area);
            Written.erase(area);
        });
    }
    DropCells(area);
    Written[area].clear();
}

void NotePaintedWord(QWidget *area, int x, int y, const QString &text)
{
    if (Written.count(area) && !text.trimmed().isEmpty()) Written[area].push_back(Word{QPoint(x, y), text});
}
