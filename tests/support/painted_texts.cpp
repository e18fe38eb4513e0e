/*
 * Finds out what a widget writes by rendering it to a device that has no pixels. `paintedTexts`
 * gives a `Recording` the widget's size, `render` paints on it, and the device's `TextRecorder`
 * notes each text item and ignores all shapes and pictures. The list is copied out before the
 * device goes.
 */
#include "support/painted_texts.h"

#include <QPaintEngine>

namespace dg::test {
namespace {

class TextRecorder final : public QPaintEngine {
public:
    // Claims every feature, so that QPainter passes operations on and does not emulate them
    // through others.
    TextRecorder() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Shapes are of no interest; the defaults would call each other for ever.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Called once for each text item, so one string may arrive in several pieces, for instance
    // where it needs a second font.
    void drawTextItem(const QPointF&, const QTextItem& item) override { painted.push_back({item.text(), item.font()}); }
    Type type() const override { return User; }

    std::vector<PaintedText> painted;
};

class Recording final : public QPaintDevice {
public:
    explicit Recording(QSize size) : size_(size) {}

    QPaintEngine* paintEngine() const override { return &engine; }

    // Mutable because Qt asks for the engine through a const method but needs to change it.
    mutable TextRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by the same scale, which gives the ratio of 1 again.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        // Reached by the resolutions, among others: 96 dots per inch.
        default: return 96;
        }
    }

private:
    QSize size_;
};

} // namespace

std::vector<PaintedText> paintedTexts(QWidget& widget)
{
    Recording device(widget.size());
    widget.render(&device);
    return device.engine.painted;
}

} // namespace dg::test
