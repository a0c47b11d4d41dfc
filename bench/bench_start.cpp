// Start-up: the time from starting the program to its login window on screen, against the
// same for a bare Qt window. Each is started N times (offscreen) and timed until it writes
// that its window is exposed. Prints program / bare.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Median milliseconds from start to "esposta" over `runs` starts.
double startTime(const QString &program, int runs, const QStringList &args = {})
{
    std::vector<double> times;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(program, args);
        while (!p.canReadLine() && p.state() != QProcess::NotRunning)
            p.waitForReadyRead(10000);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        const QByteArray line = p.readLine().trimmed();
        p.waitForFinished(10000);
        if (line != "esposta") {
            std::fprintf(stderr, "%s: la finestra non si è mostrata\n", qPrintable(program));
            return -1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QString dir = QCoreApplication::applicationDirPath();
    startTime(dir + QStringLiteral("/bench_start_bare"), 2); // warm the caches
    startTime(dir + QStringLiteral("/bench_start_login"), 2);
    const double bare = startTime(dir + QStringLiteral("/bench_start_bare"), runs);
    const double text =
        startTime(dir + QStringLiteral("/bench_start_bare"), runs, {QStringLiteral("testo")});
    const double login = startTime(dir + QStringLiteral("/bench_start_login"), runs);
    if (bare <= 0 || text <= 0 || login <= 0)
        return 1;
    std::printf("finestra vuota: %.1f ms, con una riga di testo: %.1f ms, login: %.1f ms "
                "(mediane di %d avvii)\n",
                bare, text, login, runs);
    std::printf("login/vuota = %.2f (obiettivo <= 1,5)\nlogin/con testo = %.2f\n", login / bare,
                login / text);
    return 0;
}
