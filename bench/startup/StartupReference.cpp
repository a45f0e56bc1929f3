// Shows one window; with SUITE_EXIT_AFTER_FIRST_PAINT=1 it quits right after the
// first paint, so a whole-process timing measures start-up to first frame.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0xE2, 0xE2, 0xB0));
        if (!painted_ && std::getenv("SUITE_EXIT_AFTER_FIRST_PAINT"))
            QTimer::singleShot(0, qApp, &QApplication::quit);
        painted_ = true;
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
