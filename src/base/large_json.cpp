/*
 * Cuts an object's text into views of its keys and values in one scan, and parses a value only
 * when it is asked for. The constructor fills the map that both readers look in. The views own
 * nothing: they point into the held text, which must stay unchanged while they are used.
 */
#include "base/large_json.h"

namespace dg {
namespace {

void require(bool isWellFormed)
{
    if (!isWellFormed)
        throw JsonError("unreadable JSON");
}

/// What stands between the outermost brackets: the elements of a list, or an object's keys and values in turn.
std::vector<QByteArrayView> split(QByteArrayView text, char open, char close)
{
    require(text.size() >= 2 && text.front() == open && text.back() == close);
    text = text.sliced(1, text.size() - 2).trimmed();

    std::vector<QByteArrayView> pieces;
    qsizetype start = 0;
    qsizetype depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            // The character after a backslash is passed over, so that an escaped quote does not
            // end the text.
            i += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            require(--depth >= 0);
        } else if (depth == 0 && (c == ',' || c == ':')) {
            // In an object a colon ends each key and a comma each value: in "a":1,"b":2 the colons
            // come at 0 and 2 pieces, the comma at 1. A list takes no colon.
            require((c == ':') == (open == '{' && pieces.size() % 2 == 0));
            pieces.push_back(text.sliced(start, i - start).trimmed());
            start = i + 1;
        }
    }
    require(depth == 0 && !inText);
    // Blank content has no pieces, while a trailing comma leaves an empty last one, which the
    // callers refuse.
    if (!text.isEmpty())
        pieces.push_back(text.sliced(start).trimmed());
    return pieces;
}

} // namespace

LargeJson::LargeJson(QByteArray text) : text_(std::move(text))
{
    const QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    const auto content = QByteArrayView(text_).sliced(text_.startsWith(byteOrderMark) ? byteOrderMark.size() : 0);
    const auto pieces = split(content.trimmed(), '{', '}');
    require(pieces.size() % 2 == 0);
    // A repeated key takes its last value.
    for (std::size_t i = 0; i < pieces.size(); i += 2)
        members_[asText(parseJson(pieces[i])).toStdString()] = pieces[i + 1];
}

Json LargeJson::member(const std::string& key) const
{
    const auto found = members_.find(key);
    return found == members_.end() ? Json() : parseJson(found->second);
}

void LargeJson::forEachObject(const std::string& key, const std::function<void(Json, QByteArrayView)>& visit) const
{
    const auto found = members_.find(key);
    if (found == members_.end() || !found->second.startsWith('[')) {
        // A missing key or null visits nothing; another value that is no list throws.
        require(member(key).is_null());
        return;
    }
    for (const QByteArrayView piece : split(found->second, '[', ']')) {
        if (Json element = parseJson(piece); element.is_object())
            visit(std::move(element), piece);
    }
}

} // namespace dg
