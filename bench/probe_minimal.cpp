// probe_minimal.cpp — the yardstick: a bare Qt 6 main window like the game's, a menu bar with a few
// pull-downs over a client widget of the large board's size, opened maximised as the game opens (a
// window manager grows it to the screen; without one it keeps its size), up to its first paint, then
// Qt's own event loop left idle for the given number of seconds.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <stdlib.h>

#include "bench/probe_report.h"

namespace {

enum { BOARD_WIDTH = 959, BOARD_HEIGHT = 667 };

const char *const PULL_DOWNS[] = {"&Nubo", "&Välja", "&Hastighet", "&Tillbehör", "&?"};
const char *const ENTRIES[] = {"&Första", "&Andra", "&Tredje"};

bool painted;

// The client area: fills itself, as the game's board copies its picture over the whole of it.
class Board : public QWidget {
public:
    Board() { setAttribute(Qt::WA_OpaquePaintEvent); }
    QSize sizeHint() const override { return QSize(BOARD_WIDTH, BOARD_HEIGHT); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor(0, 96, 64));
        if (!painted) {
            painted = true;
            ReportPainted();
        }
    }
};

}  // namespace

int main(int argc, char **argv)
{
    int idleSeconds = argc > 1 ? atoi(argv[1]) : 0;
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char *title : PULL_DOWNS) {
        QMenu *pullDown = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (const char *entry : ENTRIES) pullDown->addAction(QString::fromUtf8(entry));
    }
    window.setCentralWidget(new Board());
    window.resize(window.sizeHint());
    window.showMaximized();
    while (!painted) app.processEvents(QEventLoop::WaitForMoreEvents);
    long long cpu = CpuUs(), wall = MonotonicNs();
    QTimer::singleShot(idleSeconds * 1000, &app, &QApplication::quit);
    app.exec();
    ReportIdle(CpuUs() - cpu, MonotonicNs() - wall);
    return 0;
}
