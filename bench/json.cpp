#include "base/json.h"
#include "bench/support/bench.h"

namespace dg::bench {
namespace {

/// One object of `keys` members, as an answer that maps each variation to its stock would be. Its names are all of
/// one length, so that a member is the same work in a wide object as in a narrower one.
QByteArray wideObject(int keys)
{
    QByteArray text = "{";
    for (int key = 0; key < keys; ++key)
        text += (key == 0 ? "\"variation-" : ",\"variation-") + QByteArray::number(key).rightJustified(5, '0')
                + "\":" + QByteArray::number(key % 97);
    return text + '}';
}

} // namespace

DG_BENCH(jsonWide)
{
    // The library's reader looks for each new key among all before it, so it is timed once.
    const QByteArray text = wideObject(60'000);
    Samples ours;
    Samples theirs;
    theirs.take([&] { const Json json = Json::parse(text.begin(), text.end()); });
    for (int round = 0; round < 5; ++round)
        ours.take([&] { const Json json = parseJson(text); });
    report(QString("reading an object of 60,000 keys, against twice the library's own reader (%1)")
               .arg(theirs.median(), 0, 'f', 3),
           ours.median(), 2 * theirs.median());

    // In turns, so that what the machine does meanwhile falls on every size alike; and often, since a read takes some
    // milliseconds and the median of five moved by a fifth from one run to the next. A turn reads as many keys at each
    // size: other work cuts into a long read more often than into a short one, so that on a busy machine the median of
    // short reads stayed clear of what the long ones met.
    const std::vector<int> sizes{20'000, 50'000, 100'000};
    std::vector<QByteArray> texts;
    std::vector<int> keysRead;
    for (const int keys : sizes) {
        texts.push_back(wideObject(keys));
        keysRead.push_back(sizes.back() / keys * keys);
    }
    std::vector<Samples> turns(sizes.size());
    for (int round = 0; round < 25; ++round) {
        for (std::size_t at = 0; at < sizes.size(); ++at) {
            turns[at].take([&] {
                for (int read = 0; read < keysRead[at] / sizes[at]; ++read)
                    const Json json = parseJson(texts[at]);
            });
        }
    }
    std::vector<double> medians;
    QStringList shown;
    for (const Samples& at : turns) {
        medians.push_back(at.median());
        shown.push_back(QString::number(medians.back(), 'g', 4));
    }
    report(QString("reading 100,000 keys as objects of 20,000 to 100,000, per key, growth against %1 (%2 ms)")
               .arg(linearGrowth, 0, 'f', 2)
               .arg(shown.join(", ")),
           growthPerUnit(keysRead, medians), linearGrowth, "");
}

} // namespace dg::bench
