#pragma once

#include <chrono>
#include <cstdint>

#include <QObject>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace dg {

/// Keeps a folder to one running copy of a program. The first copy holds it; a later one can only call that one
/// forward. A copy that ended without letting go, even by a crash, holds nothing.
class FolderLock : public QObject {
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock() override;

    /// True when this copy now holds the folder.
    bool claim();
    /// Once the folder is held, answers later copies from now on. Until then, one that calls waits for an answer.
    void listen();
    /// Asks the copy that holds the folder to come forward, waiting at most `patience`. True when it answered.
    /// It blocks: it is for a copy that is about to end.
    bool callHolder(std::chrono::milliseconds patience);

    /// In the holder, when a later copy calls.
    std::function<void()> onCalled;

private:
    void answer(QLocalSocket* caller);

    QString lockPath_;
    /// The open lock file, or -1. The system holds its lock for as long as it is open, and lets go when this copy
    /// ends, however it ends.
    std::intptr_t lockHandle_ = -1;
    QString name_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace dg
