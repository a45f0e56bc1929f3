// The reference for start-up timing: a minimal Qt 6 Widgets program showing
// one window. Like the programs it prints "first-paint-ms <n>" to stderr at
// its first paint when SUITE_REPORT_FIRST_PAINT=1, and quits right after that
// paint when SUITE_EXIT_AFTER_FIRST_PAINT=1.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

bool Asked(const char* name) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, "1") == 0;
}

// Milliseconds since the process started (its start time from /proc, in
// clock ticks of the boot clock); -1 when that cannot be read.
double MsSinceStart() {
    std::ifstream in("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), {});
    const std::size_t close = stat.rfind(')'); // the name may hold blanks
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) start = std::strtoull(field.c_str(), nullptr, 10);
    const long ticks = sysconf(_SC_CLK_TCK);
    if (start == 0 || ticks <= 0) return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - double(start) * 1000.0 / double(ticks);
}

class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0xE2, 0xE2, 0xB0));
        if (painted_) return;
        painted_ = true;
        if (Asked("SUITE_REPORT_FIRST_PAINT")) {
            std::fprintf(stderr, "first-paint-ms %.0f\n", MsSinceStart());
            std::fflush(stderr);
        }
        if (Asked("SUITE_EXIT_AFTER_FIRST_PAINT")) QTimer::singleShot(0, qApp, &QApplication::quit);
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
