// Start-up against a bare Qt window: the time from process start to the end of the window's
// first painted frame, and the peak resident memory, of the real main window (TForm1, started
// as main.cpp starts it) and of a bare 648 x 543 QWidget; beside them, for reference, the bare
// window with one line of text in a label, which is what starting Qt's fonts costs. The harness
// runs itself in child processes, the kinds taking turns round after round, so that all see
// the same load; it prints the medians and their ratios.
//
//   bench_startup [--rounds N]        (default 15, after one warm-up round of each)
//
// The platform is whatever Qt picks from the environment: run it under Xvfb (bench/run does)
// to include the connection to an X server, or with QT_QPA_PLATFORM=offscreen.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/tform1.h"
#include "delgraph/fonts.h"
#include "plates/catalogue.h"

namespace {

std::int64_t nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Peak resident set so far, in KiB.
long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Notes when the first frame of the top-level window is done: the window system's expose (or
// update request) has been handled and the widget has had its paint event in it, so the frame
// has been painted and handed to the window system.
class FrameWatch : public QApplication {
public:
    using QApplication::QApplication;
    QWidget *topLevel = nullptr;
    std::int64_t frameDoneNs = 0;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool windowEvent = topLevel && receiver == topLevel->windowHandle() &&
                                 (type == QEvent::Expose || type == QEvent::UpdateRequest);
        const bool result = QApplication::notify(receiver, event);
        if (topLevel && receiver == topLevel && type == QEvent::Paint) m_painted = true;
        if (windowEvent && m_painted && !frameDoneNs) {
            frameDoneNs = nowNs();
            exit(0);
        }
        return result;
    }

private:
    bool m_painted = false;
};

// One child: starts the program's window or the bare one, and reports on stdout the
// nanoseconds from `startNs` (taken by the parent just before it forked) to the first frame,
// the peak resident KiB at that frame, and the peak after every plate has been shown once.
int child(const char *kind, std::int64_t startNs)
{
    int argc = 1;
    char name[] = "bench_startup";
    char *argv[] = {name, nullptr};
    FrameWatch application(argc, argv);
    const bool program = std::strcmp(kind, "window") == 0;
    std::unique_ptr<QWidget> window;
    if (program) {
        // As main.cpp does it.
        delgraph::InstallFontSubstitutes();
        window = std::make_unique<TForm1>();
    } else {
        window = std::make_unique<QWidget>();
        window->resize(648, 543);
        if (std::strcmp(kind, "label") == 0) new QLabel(QStringLiteral("SISTEMA DIÉDRICO"), window.get());
    }
    application.topLevel = window.get();
    window->show();
    application.exec();
    const std::int64_t frameNs = application.frameDoneNs - startNs;
    const long atFrame = peakResidentKiB();
    if (program) {
        for (const plates::PlateEntry &plate : plates::AllPlates()) {
            static_cast<TForm1 *>(window.get())->state()->setPairCode(plate.code);
            window->repaint();
            QCoreApplication::processEvents();
        }
    }
    std::printf("%lld %ld %ld\n", static_cast<long long>(frameNs), atFrame, peakResidentKiB());
    std::fflush(stdout);
    std::_Exit(0);  // what comes after the measurement does not matter
}

struct Sample {
    double ms = 0;
    long frameKiB = 0, runningKiB = 0;
};

bool runChild(const char *kind, Sample *out)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const std::int64_t startNs = nowNs();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        const std::string start = std::to_string(startNs);
        execl("/proc/self/exe", "bench_startup", "--child", kind, start.c_str(),
              static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long ns = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%lld %ld %ld", &ns, &out->frameKiB, &out->runningKiB) != 3)
        return false;
    out->ms = double(ns) / 1e6;
    return true;
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return child(argv[2], std::atoll(argv[3]));
    int rounds = 15;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[2]));

    enum { Bare, Window, Label, Kinds };
    const char *kinds[Kinds] = {"bare", "window", "label"};
    std::vector<Sample> samples[Kinds];
    for (int round = -1; round < rounds; ++round) {  // round -1 warms the caches up
        for (int k = 0; k < Kinds; ++k) {
            const int which = (round + Kinds + k) % Kinds;  // the order rotates
            Sample s;
            if (!runChild(kinds[which], &s)) {
                std::fprintf(stderr, "bench_startup: the %s child failed\n", kinds[which]);
                return 1;
            }
            if (round >= 0) samples[which].push_back(s);
        }
    }
    auto column = [&](int which, auto field) {
        std::vector<double> v;
        for (const Sample &s : samples[which]) v.push_back(double(s.*field));
        return v;
    };
    auto ratios = [&](int over) {
        std::vector<double> v;
        for (int i = 0; i < rounds; ++i)
            v.push_back(samples[Window][size_t(i)].ms / samples[over][size_t(i)].ms);
        return median(v);
    };
    const double ms[Kinds] = {median(column(Bare, &Sample::ms)), median(column(Window, &Sample::ms)),
                              median(column(Label, &Sample::ms))};
    const double bareMiB = median(column(Bare, &Sample::frameKiB)) / 1024;
    const double frameMiB = median(column(Window, &Sample::frameKiB)) / 1024;
    const double runningMiB = median(column(Window, &Sample::runningKiB)) / 1024;
    std::printf("platform %s, DISPLAY %s; %d rounds, medians\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("(Qt's default)"))),
                qPrintable(qEnvironmentVariable("DISPLAY", QStringLiteral("unset"))), rounds);
    std::printf("first frame: bare window %.1f ms, Merlado %.1f ms: ratio %.2f (per round: %.2f)\n", ms[Bare],
                ms[Window], ms[Window] / ms[Bare], ratios(Bare));
    std::printf(
        "  reference: bare window with a label %.1f ms; Merlado against it: ratio %.2f (per round: %.2f)\n",
        ms[Label], ms[Window] / ms[Label], ratios(Label));
    std::printf(
        "peak RSS: bare window %.1f MiB, Merlado %.1f MiB at its first frame (+%.1f MiB), "
        "%.1f MiB after showing every plate (+%.1f MiB)\n",
        bareMiB, frameMiB, frameMiB - bareMiB, runningMiB, runningMiB - bareMiB);
    return 0;
}
