// Peak resident memory of a run: start-up, Start at a graph time, then one block end, so that
// the block being played and the next one are both held. Run once per case, because the peak
// is the whole process's:  bench_memory 1000 [butterfly] [after 600]
// With "after", a run at the other graph time comes first, so that the blocks are re-sized.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/frmProgram.h"

namespace {

// A line "VmHWM:   123456 kB" of /proc/self/status, in MB.
double peakResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString graphTime = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("1000");
    const bool butterfly = argc > 2 && std::string(argv[2]) == "butterfly";
    QString before;
    for (int i = 2; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "after")
            before = QString::fromLatin1(argv[i + 1]);
    }

    trindel::frmProgram program;
    program.Form_Load(QSize(1024, 768));
    const double atStartup = peakResidentMB();
    if (butterfly)
        program.mainForm->control<QCheckBox>("chk_butterfly")->click();
    const auto runAt = [&program](const QString& time) {
        program.mainForm->control<QLineEdit>("txtGraphTime")->setText(time);
        program.cmdStart_Click();
        program.playIndex = program.blockSteps - program.samplesPerTick;
        program.timer_Timer();
        program.timer_Timer();
    };
    if (!before.isEmpty())
        runAt(before);
    runAt(graphTime);
    std::printf("graph time %s s%s, %s: peak resident %.1f MB (%.1f MB after start-up)\n",
                qPrintable(graphTime),
                before.isEmpty() ? "" : qPrintable(" after " + before + " s"),
                butterfly ? "two copies" : "one copy", peakResidentMB(), atStartup);
    return 0;
}
