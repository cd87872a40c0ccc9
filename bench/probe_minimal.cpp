// probe_minimal.cpp — the yardstick: a bare Qt 6 widget window of the large board's size, up to its
// first paint, then Qt's own event loop left idle for the given number of seconds.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <stdlib.h>

#include "bench/probe_report.h"

namespace {

bool painted;

class Window : public QWidget {
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            ReportPainted();
        }
        return QWidget::event(e);
    }
};

}  // namespace

int main(int argc, char **argv)
{
    int idleSeconds = argc > 1 ? atoi(argv[1]) : 0;
    QApplication app(argc, argv);
    Window window;
    window.resize(959, 700);
    window.show();
    while (!painted) app.processEvents(QEventLoop::WaitForMoreEvents);
    long long cpu = CpuUs(), wall = MonotonicNs();
    QTimer::singleShot(idleSeconds * 1000, &app, &QApplication::quit);
    app.exec();
    ReportIdle(CpuUs() - cpu, MonotonicNs() - wall);
    return 0;
}
