/*
 * Launches a program from this one's own folder, reads the one number that it prints, and
 * subtracts its own reading of the steady clock, so that the result spans both processes.
 */
#pragma once

#include <QCoreApplication>
#include <QProcess>

#include <chrono>

namespace dg::bench {

/// Milliseconds from starting a program beside this one to the moment that it reports with `frameReached`.
inline double timeToFrameReached(const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Taken before the launch, so that creating the process counts too.
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    process.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
    bool read = false;
    const qint64 reached =
        process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
            ? process.readAllStandardOutput().trimmed().toLongLong(&read)
            : 0;
    // A timeout, a crash, a non-zero exit code and output that is no number all leave `read`
    // false.
    if (!read) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(program.toStdString() + " did not reach the moment that it waits for: "
                                 + process.readAllStandardError().right(3000).toStdString());
    }
    // Both readings are in nanoseconds: 2,250,000,000 between them give 2250.0.
    return double(reached - std::chrono::duration_cast<std::chrono::nanoseconds>(started).count()) / 1e6;
}

} // namespace dg::bench
