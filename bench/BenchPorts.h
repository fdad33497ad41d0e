#pragma once
// The ports the benchmarks give the game (the simulator's quiet ones), and the processor time they
// measure with.
#include "sim/QuietPorts.h"

#include <QFile>
#include <QList>
#include <unistd.h>

// Processor time of this process so far, seconds.
inline double cpuSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}
