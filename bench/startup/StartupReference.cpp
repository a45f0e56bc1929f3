// The reference for start-up timing: a minimal Qt 6 Widgets program showing
// one window. Like the programs it prints "first-paint-ms <n>" to stderr at
// its first paint when SUITE_REPORT_FIRST_PAINT=1, and quits right after that
// paint when SUITE_EXIT_AFTER_FIRST_PAINT=1.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "platform/base/FirstPaint.h"

namespace {

class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0xE2, 0xE2, 0xB0));
        if (painted_) return;
        painted_ = true;
        base::ReportFirstPaint();
        if (base::ExitAfterFirstPaint()) QTimer::singleShot(0, qApp, &QApplication::quit);
    }

  private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.resize(406, 260);
    w.show();
    return app.exec();
}
