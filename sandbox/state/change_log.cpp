/*
 * Keeps the last text of each row with the version of its last change. A query first brings these
 * entries up to date, then picks what is newer than the version asked for.
 */
#include "sandbox/state/change_log.h"

namespace dg::sandbox {

ChangeLog::Delta ChangeLog::since(qint64 since, const Json& rows, std::string_view idKey, qint64& version)
{
    follow(rows, idKey, version);
    // A version from the future is one of an earlier run of the sandbox.
    if (since <= 0 || since > version)
        return {.changed = rows};

    Delta delta;
    for (const Json& row : rows) {
        if (entries_[textOf(row, idKey)].version > since)
            delta.changed.push_back(row);
    }
    for (const auto& [id, entry] : entries_) {
        if (entry.text.isEmpty() && entry.version > since)
            delta.deleted.push_back(id);
    }
    return delta;
}

void ChangeLog::follow(const Json& rows, std::string_view idKey, qint64& version)
{
    std::map<QString, QByteArray> texts;
    // Known ids start out empty, so one that the rows no longer hold differs from its entry and is
    // marked as deleted.
    for (const auto& [id, entry] : entries_)
        texts[id] = {};
    for (const Json& row : rows)
        texts[textOf(row, idKey)] = dumpJson(row);

    for (const auto& [id, text] : texts) {
        if (Entry& entry = entries_[id]; entry.text != text) {
            // With 5 seen and still 5, a change gets 6; a caller's own raise to 7 stays 7.
            version = std::max(version, seenVersion_ + 1);
            entry = {text, version};
        }
    }
    seenVersion_ = version;
}

} // namespace dg::sandbox
