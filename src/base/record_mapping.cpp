/*
 * Builds the labels in a record's text form, turning snake case into camel case: `user_id` with
 * "5" gives "userId: 5".
 */
#include "base/record_mapping.h"

namespace dg::detail {

QString labelled(const char* key, const QString& text)
{
    QString name = key;
    for (qsizetype i = name.indexOf(u'_'); i >= 0 && i + 1 < name.size(); i = name.indexOf(u'_'))
        name.replace(i, 2, name[i + 1].toUpper());
    return name + ": " + text;
}

} // namespace dg::detail
