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

    // In turns, so that what the machine does meanwhile falls on both sizes alike; and often, since a read takes some
    // milliseconds and the median of five moved by a fifth from one run to the next.
    const QByteArray small = wideObject(20'000);
    const QByteArray big = wideObject(100'000);
    Samples smalls;
    Samples bigs;
    for (int round = 0; round < 25; ++round) {
        smalls.take([&] { const Json json = parseJson(small); });
        bigs.take([&] { const Json json = parseJson(big); });
    }
    report(QString("reading an object of 100,000 keys, against 5 times 20,000 (%1)").arg(smalls.median(), 0, 'f', 3),
           bigs.median(), 5 * smalls.median());
}

} // namespace dg::bench
