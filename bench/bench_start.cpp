// Start-up: the time from starting a program to its first window painted on the screen, for
// the program (its login window) and for a bare Qt window, each built with the same probe
// (start_probe.cpp) and started the same way: a new process, offscreen, timed from just before
// it is started until it writes that its window has painted. The bare window has the login
// window's size (read from the login's first start), empty or with one line of text: the
// pixels filled and flushed at the first paint are the same on both sides and on any machine,
// where a window left to Qt's default size would be larger or smaller than the login depending
// on its contents and the platform. The starts of the programs take turns, so that anything
// else the machine does weighs on all of them alike; each figure is the median of N starts. Prints
// the medians and program / bare, and the same for the processor time each process has used until
// its first paint (what the start itself costs, without the waits for a free processor that weigh
// on the first figure on a busy machine).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Program {
    const char *label;
    QString path;
    QStringList args;
    std::vector<double> times;
    std::vector<double> cpuTimes;
};

struct Start {
    double ms = -1;    // from the start of the process to its line "dipinta"; < 0: never painted
    double cpuMs = -1; // the processor time it had used by then
    QString size;      // the size of the window painted, "<width>x<height>"
};

// The environment of every start: offscreen unless QT_QPA_PLATFORM names another platform (xcb
// under xvfb-run, as on a machine without a screen), with a runtime folder of its own so that no
// program stops to warn of a missing one.
QProcessEnvironment startEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/qv-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    return env;
}

// One start of `p`, timed to its line "dipinta".
Start startOnce(const Program &p)
{
    const QProcessEnvironment env = startEnvironment();
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    process.start(p.path, p.args);
    while (!process.canReadLine() && process.state() != QProcess::NotRunning)
        process.waitForReadyRead(10000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const QList<QByteArray> line = process.readLine().trimmed().split(' ');
    process.waitForFinished(10000);
    if (line.size() != 3 || line.at(0) != "dipinta")
        return {};
    return {ms, line.at(1).toDouble(), QString::fromLatin1(line.at(2))};
}

// The shared libraries `p` has mapped when its window has painted.
QStringList librariesAtFirstPaint(const Program &p)
{
    QProcessEnvironment env = startEnvironment();
    env.insert(QStringLiteral("QV_START_LIBRARIES"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(p.path, p.args);
    process.waitForFinished(10000);
    QStringList libraries =
        QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (!libraries.isEmpty() && libraries.first().startsWith(QStringLiteral("dipinta")))
        libraries.removeFirst();
    return libraries;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    const QString dir = QCoreApplication::applicationDirPath();
    Program login{"login", dir + QStringLiteral("/bench_start_login"), {}, {}, {}};
    const QString size = startOnce(login).size;
    if (size.isEmpty()) {
        std::fprintf(stderr, "login: la finestra non si è dipinta\n");
        return 1;
    }
    std::vector<Program> programs{
        {"finestra vuota", dir + QStringLiteral("/bench_start_bare"), {size}, {}, {}},
        {"con una riga di testo",
         dir + QStringLiteral("/bench_start_bare"),
         {QStringLiteral("testo"), size},
         {},
         {}},
        login,
    };
    for (int i = -3; i < runs; ++i) { // three rounds to warm the caches first
        for (Program &p : programs) {
            const Start s = startOnce(p);
            if (s.ms < 0) {
                std::fprintf(stderr, "%s: la finestra non si è dipinta\n", p.label);
                return 1;
            }
            if (s.size != size) {
                std::fprintf(stderr, "%s: finestra di %s pixel invece di %s\n", p.label,
                             qPrintable(s.size), qPrintable(size));
                return 1;
            }
            if (i >= 0) {
                p.times.push_back(s.ms);
                p.cpuTimes.push_back(s.cpuMs);
            }
        }
    }
    const double bare = median(programs[0].times);
    const double text = median(programs[1].times);
    const double loginMs = median(programs[2].times);
    std::printf("dall'avvio alla prima finestra dipinta, mediane di %d avvii alternati, "
                "finestre di %s pixel:\n"
                "finestra vuota: %.1f ms, con una riga di testo: %.1f ms, login: %.1f ms\n",
                runs, qPrintable(size), bare, text, loginMs);
    std::printf("login/vuota = %.2f (obiettivo <= 1,2)\nlogin/con testo = %.2f\n", loginMs / bare,
                loginMs / text);
    const double bareCpu = median(programs[0].cpuTimes);
    const double textCpu = median(programs[1].cpuTimes);
    const double loginCpu = median(programs[2].cpuTimes);
    std::printf("tempo di processore fino alla prima finestra dipinta, mediane:\n"
                "finestra vuota: %.1f ms, con una riga di testo: %.1f ms, login: %.1f ms\n"
                "login/vuota = %.2f, login/con testo = %.2f\n",
                bareCpu, textCpu, loginCpu, loginCpu / bareCpu, loginCpu / textCpu);

    const QStringList bareLibraries = librariesAtFirstPaint(programs[1]);
    const QStringList loginLibraries = librariesAtFirstPaint(programs[2]);
    std::printf("librerie condivise caricate alla prima finestra dipinta: con una riga di testo "
                "%lld, login %lld\n",
                qlonglong(bareLibraries.size()), qlonglong(loginLibraries.size()));
    for (const QString &library : loginLibraries)
        if (!bareLibraries.contains(library))
            std::printf("  solo nel login: %s\n", qPrintable(library));
    return 0;
}
