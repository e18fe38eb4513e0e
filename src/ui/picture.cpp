/*
 * Shows images from the asset folder or the web in a widget that scales them to its own size and
 * rounds their corners. For a web picture the widget asks PictureCache, which downloads it, has a
 * worker decode it and remembers the outcome; the fallback child stays until an image arrives.
 * Assets are read at once on the calling thread and kept in a static table. Both ways end in
 * Picture::setImage(), and painting reuses scaled copies from QPixmapCache.
 */
#include "ui/picture.h"

#include "base/http.h"
#include "base/worker.h"
#include "ui/root.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

namespace dg::ui {
namespace {

constexpr qint64 maxBytes = 8 << 20;
constexpr qint64 maxPixels = 24'000'000;
// Enough for the largest picture on a screen at 200 percent.
constexpr int keptSide = 512;

QImage decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The size is known before the pixels are decoded, so a huge picture is refused before it
    // takes up memory. 6000 by 4000 is exactly the limit and passes. The cast keeps the product
    // from overflowing an int. A format that reports no size is refused too.
    if (size.isEmpty() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    const QImage image = reader.read();
    const bool isLarge = std::max(image.width(), image.height()) > keptSide;
    // 2000 by 1000 becomes 512 by 256. A failed read is a null image of size 0 and is returned as
    // it is.
    return isLarge ? image.scaled(keptSide, keptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image;
}

/// Lives with the window. Its requests carry no token.
class PictureCache final : public QObject {
public:
    static PictureCache& instance()
    {
        // The pointer clears itself when the window deletes the cache, so a later window gets a
        // new one.
        static QPointer<PictureCache> cache;
        if (!cache) {
            cache = new PictureCache;
            cache->setParent(Root::instance());
        }
        return *cache;
    }

    /// A null image where there is none.
    Task<QImage> load(const QString& url)
    {
        // A null entry records a failure. It is the answer until `retryAt`, so a broken link is
        // not requested again at every rebuild; after that the URL is fetched anew.
        if (const Entry* entry = images_.object(url);
            entry && (!entry->image.isNull() || Clock::ticks() < entry->retryAt))
            return ready(entry->image);
        // Finished tasks must go before the lookup, or one of them would hand out its old result
        // where a new fetch is due. Callers that ask while a fetch is running share its task.
        std::erase_if(loading_, [](const auto& entry) { return !entry.second.isRunning(); });
        if (!loading_.contains(url))
            loading_.emplace(url, fetch(url));
        return loading_.at(url);
    }

private:
    struct Entry {
        QImage image;
        Duration retryAt;
    };

    // `url` is taken by value because the coroutine uses it after a suspension, when a caller's
    // reference may be gone.
    Task<QImage> fetch(QString url)
    {
        auto answer = co_await attempt(http_->send({.url = QUrl(url), .totalTimeout = 20s, .maxBodySize = maxBytes}));
        QImage image;
        if (answer && answer->isSuccess())
            image = co_await Worker::shared().run([bytes = answer->body] { return decode(bytes); });
        // Failures are stored as well, with a null image. The extra 256 gives them a cost, so that
        // they too count towards the limit and get evicted.
        images_.insert(url, new Entry{image, Clock::ticks() + 1min}, image.sizeInBytes() + 256);
        co_return image;
    }

    std::shared_ptr<HttpClient> http_ = std::make_shared<HttpClient>();
    // The limit is in bytes, like the cost that fetch() gives. A kept picture of 512 by 512 at
    // four bytes a pixel takes 1 MiB, so about 23 of them fit.
    QCache<QString, Entry> images_{24 << 20};
    std::map<QString, Task<QImage>> loading_;
};

class Picture final : public Wrapper {
public:
    Picture(const PictureOptions& options, QWidget* fallback) : Wrapper(fallback), options_(options) {}

    Task<> load(QString url) { setImage(co_await PictureCache::instance().load(url)); }

    void setImage(const QImage& image)
    {
        // A null image leaves the fallback in place.
        if (image.isNull())
            return;
        image_ = image;
        // A child is painted over its parent, so the fallback would hide the image.
        setChild(nullptr);
        update();
    }

    bool isEmpty() const override { return false; }
    bool isRigid() const override { return options_.size.width() > 0; }

private:
    // The size comes from the options and not from the image or the fallback, so the layout does
    // not jump when one replaces the other.
    int measureWidth() const override { return std::max(0, options_.size.width()); }
    int measureHeight(int) const override { return std::max(0, options_.size.height()); }

    void paintEvent(QPaintEvent*) override
    {
        if (image_.isNull())
            return;
        // Scaled once to the device's pixels: the painter's own scaling is coarse.
        const double ratio = devicePixelRatioF();
        // Counted in device pixels. An image of 400 by 200 in a widget of 100 by 100 at ratio 2
        // becomes 400 by 200 with `cover`, and 200 by 100 without.
        const QSize wanted =
            image_.size()
                .scaled(size() * ratio, options_.cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio)
                .boundedTo({4096, 4096});
        const QString key = QString("picture %1 %2 %3").arg(image_.cacheKey()).arg(wanted.width()).arg(wanted.height());
        QPixmap scaled;
        if (!QPixmapCache::find(key, &scaled)) {
            scaled = QPixmap::fromImage(image_.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            QPixmapCache::insert(key, scaled);
        }

        const QSizeF shown = QSizeF(wanted) / ratio;
        // Centred, so with `cover` the target may start outside the widget: in the example above
        // it is 200 wide and starts at x = -50. The intersection below crops it.
        const QRectF target(QPointF(qRound((width() - shown.width()) / 2), qRound((height() - shown.height()) / 2)),
                            shown);
        QBrush brush(scaled);
        // Undoes the device ratio, so that one pixel of the pixmap falls on one pixel of the
        // screen.
        brush.setTransform(QTransform::fromTranslate(target.x(), target.y()).scale(1 / ratio, 1 / ratio));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(roundedPath(target.intersected(rect()), options_.radius), brush);
    }

    PictureOptions options_;
    QImage image_;
};

} // namespace

QWidget* assetImage(const QString& path, QSize size)
{
    static QHash<QString, QImage> images;
    QImage& image = images[path];
    // A file that could not be read stays null in the table and is tried again at the next call.
    // section() drops the first folder, so "assets/logo.png" is opened as "assets:logo.png".
    if (image.isNull()) {
        // Ours are all PNG. A reader that guesses the kind loads every image plug-in first, before the first frame.
        QImageReader reader("assets:" + path.section(u'/', 1), "png");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
    }
    // 4096 stands for "no limit", so the other side decides: an image of 200 by 100 with the size
    // (0, 50) becomes 100 by 50.
    const auto side = [](int given) { return given > 0 ? given : 4096; };
    auto* result = new Picture(
        {.size = image.size().scaled(side(size.width()), side(size.height()), Qt::KeepAspectRatio), .cover = false},
        nullptr);
    result->setImage(image);
    return result;
}

QWidget* picture(const QString& url, const PictureOptions& options, QWidget* fallback)
{
    auto* result = new Picture(options, fallback);
    if (!url.isEmpty())
        spawn(result->load(url));
    return result;
}

} // namespace dg::ui
