#pragma once

#include "base/json.h"

#include <map>

namespace dg::sandbox {

/// Finds the changes of a list by comparing it with how it last saw it, so that no endpoint has to report its own.
class ChangeLog {
public:
    struct Delta {
        Json changed = Json::array();
        Json deleted = Json::array();
    };

    /// What has changed after `since` among `rows`, which are told apart by `idKey`. It raises `version` where a change
    /// has not done so.
    Delta since(qint64 since, const Json& rows, std::string_view idKey, qint64& version);

private:
    struct Entry {
        /// Empty once it is deleted.
        QByteArray text;
        qint64 version = 0;
    };

    void follow(const Json& rows, std::string_view idKey, qint64& version);

    std::map<QString, Entry> entries_;
    qint64 seenVersion_ = -1;
};

} // namespace dg::sandbox
