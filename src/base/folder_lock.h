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
    enum class Claim {
        held,
        /// By a copy on this computer, which `callHolder` reaches.
        byAnother,
        /// No lock could be had, or the holder cannot be reached from here: `refusal` says why.
        refused,
    };

    /// `systemLocks` false stands for a folder whose system refuses its locks, as a network folder may.
    explicit FolderLock(const QString& folder, bool systemLocks = true);
    ~FolderLock() override;

    Claim claim();
    /// After a refused claim, one sentence for the user that names the folder.
    QString refusal() const { return refusal_; }
    /// Once the folder is held, answers later copies from now on. Until then, one that calls waits for an answer.
    /// False, with a warning, when they cannot be answered.
    bool listen();
    /// Asks the copy that holds the folder to come forward, waiting at most `patience`. True when it answered.
    /// It blocks: it is for a copy that is about to end.
    bool callHolder(std::chrono::milliseconds patience);

    /// In the holder, when a later copy calls.
    std::function<void()> onCalled;

private:
    void answer(QLocalSocket* caller);
    Claim claimByOwnerFile();
    bool holds() const;

    QString folder_;
    bool systemLocks_;
    QString lockPath_;
    /// The open lock file, or -1. The system holds its lock for as long as it is open, and lets go when this copy
    /// ends, however it ends.
    std::intptr_t lockHandle_ = -1;
    /// Where the system keeps no locks: a file that only one copy can make, which names that copy.
    QString ownerPath_;
    QByteArray ownerText_;
    /// Kept open where that keeps others from taking the file away, or -1.
    std::intptr_t ownerHandle_ = -1;
    bool ownsFile_ = false;
    QString refusal_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace dg
