/*
 * Downloads a store's logo and scales it for the receipt. `loadReceiptLogo` awaits `fetch`, then
 * has a worker run `decode`; a failure in either ends as an empty result. The constants bound the
 * time, the redirects, the bytes and the pixels that a logo may cost.
 */
#include "repository/r_report/receipt_logo.h"

#include "base/http.h"
#include "base/worker.h"

#include <QBuffer>
#include <QImageReader>

namespace dg {
namespace {

constexpr int width = 300;

// The address is anybody's, and a customer is waiting for the receipt.
constexpr Duration maxTime = 5s;
constexpr int maxRedirects = 5;
constexpr qint64 maxBytes = 8 << 20;
// Comes to 16,777,216 pixels, so a picture of 4096 by 4096 just passes.
constexpr qint64 maxPixels = 16 << 20;
constexpr int maxHeight = 2000;

Task<QByteArray> fetch(QUrl url)
{
    const auto http = std::make_shared<HttpClient>();
    // One deadline covers the whole chain: if the first answer takes 3 s, the next request has 2 s
    // left.
    const Duration deadline = Clock::ticks() + maxTime;
    // Sends six requests at most, the first and five redirects.
    for (int redirects = 0; redirects <= maxRedirects; ++redirects) {
        const HttpResponse response =
            co_await http->send({.url = url, .totalTimeout = deadline - Clock::ticks(), .maxBodySize = maxBytes});
        if (response.isSuccess())
            co_return response.body;
        const auto location = response.headers.value("location");
        if (response.status / 100 != 3 || !location)
            break;
        // A `location` may be relative, so it is resolved against the address that gave it.
        url = url.resolved(QUrl(*location));
    }
    // Empty bytes have no readable size, so `decode` turns them into no logo.
    co_return QByteArray();
}

std::optional<QImage> decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the picture, so the width and height below are those of
    // the upright image.
    reader.setAutoTransform(true);
    // The size is asked for before `read`, so an oversized picture is refused before its pixels
    // are decoded. Widening to qint64 keeps the product from overflowing an int.
    if (const QSize size = reader.size(); size.isEmpty() || qint64(size.width()) * size.height() > maxPixels)
        return std::nullopt;
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Keeps the proportions: 600 by 200 becomes 300 by 100. A very flat picture would round to 0,
    // hence the minimum of 1.
    const qint64 height = std::max<qint64>(1, qRound64(double(width) * image.height() / image.width()));
    if (height > maxHeight)
        return std::nullopt;
    return image.scaled(width, int(height), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

Task<std::optional<QImage>> loadReceiptLogo(std::optional<QString> url)
{
    if (!url || url->isEmpty())
        co_return std::nullopt;
    try {
        const QByteArray bytes = co_await fetch(QUrl(*url));
        // Decoding and scaling take time, so they run on the worker while this coroutine waits.
        co_return co_await Worker::shared().run([bytes] { return decode(bytes); });
    } catch (...) {
        // Catches what the download or the worker throws, so a receipt never fails over its logo.
        co_return std::nullopt;
    }
}

} // namespace dg
