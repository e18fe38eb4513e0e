#pragma once

#include "core/database/offline_db.h"

namespace dg {

struct ExportedQueue {
    QString path;
    int sales = 0;
};

/// A backup of the unsent sales that only its pass phrase opens.
struct OutboxExport {
    static constexpr int minPassPhraseLength = 8;

    /// The user's documents.
    static QString defaultFolder();

    /// Writes the backup into `folder`, whole or not at all.
    static Task<ExportedQueue> save(std::shared_ptr<OfflineDb> db, QString passPhrase, QString folder);
    /// The content of such a file.
    static Task<QByteArray> encrypt(std::vector<OutboxRow> rows, QString passPhrase);
};

} // namespace dg
