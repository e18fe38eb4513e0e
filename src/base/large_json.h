#pragma once

#include "base/json.h"

#include <functional>
#include <map>

namespace dg {

/// A JSON object that is parsed piece by piece, since a whole tree takes about six times the memory of its text.
/// Whatever turns out not to be JSON throws `JsonError`.
class LargeJson {
public:
    explicit LargeJson(QByteArray text);

    /// Null where it is missing.
    Json member(const std::string& key) const;
    /// Visits the objects of the list under `key`, each with the text that it came as.
    void forEachObject(const std::string& key, const std::function<void(Json, QByteArrayView)>& visit) const;

private:
    QByteArray text_;
    std::map<std::string, QByteArrayView> members_;
};

} // namespace dg
