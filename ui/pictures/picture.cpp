/*
 * Shows one picture in the element tree and keeps its decoded pixels in step with the size on
 * screen. A new source is first looked up in the loader; if nothing is known about it, a task
 * inspects it. Layout then derives the size in device pixels and starts the decoding, and painting
 * may ask for more pixels when an ancestor zooms in. The placeholder stays until the fade has
 * ended, and a network picture that failed tries again when the cache reports a connection.
 */
#include "ui/pictures/picture.h"

#include "core/log.h"
#include "ui/pictures/image_cache.h"
#include "ui/pictures/picture_loader.h"
#include "ui/tree/root_widget.h"

#include <QPainter>

#include <cmath>

namespace quarn {
namespace {

/// In device pixels; bounds what zooming into a drawing may cost.
constexpr int kLongestSide = 4096;

QImage tinted(QImage image, const QColor& color) {
    if (image.isNull() || !color.isValid())
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Keeps the picture's alpha and replaces its colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

/// The allowed size nearest to `size` that has its proportions, if there is one.
QSizeF constrainKeepingRatio(QSizeF size, const Constraints& constraints) {
    // First grown to the minimum, then shrunk to the maximum. A 100 by 50 picture with a minimum
    // width of 200 and a maximum height of 80 becomes 200 by 100, then 160 by 80.
    size *=
        std::max({1.0, constraints.minWidth / size.width(), constraints.minHeight / size.height()});
    size *=
        std::min({1.0, constraints.maxWidth / size.width(), constraints.maxHeight / size.height()});
    // Where both limits cannot hold in proportion, the proportions give way: the example ends as
    // 200 by 80.
    return constraints.constrain(size);
}

class PictureNode : public NodeOf<Picture> {
public:
    void paint(QPainter& painter) override {
        if (m_fade.value() < 1) {
            // An opaque picture hides its placeholder by itself, without a dip half way.
            painter.save();
            if (m_painted.hasAlphaChannel())
                painter.setOpacity(painter.opacity() * (1 - m_fade.value()));
            paintChildren(painter);
            painter.restore();
        }
        if (!m_painted.isNull())
            paintPixels(painter);
    }

    bool paintsItself() const override { return true; }
    bool paintsOverChildren() const override { return !m_painted.isNull(); }

    std::optional<Accessibility> accessibility() const override {
        if (props().label.isEmpty())
            return std::nullopt;
        return Accessibility{.role = Role::image, .name = props().label};
    }

protected:
    void update() override {
        // Comes before the colour check, because starting over also takes on the new colour.
        if (m_source != props().source)
            startOver();
        // Colours the kept pixels anew, without decoding them again.
        if (m_color != props().color)
            setPixels(m_pixels);
        setChild(m_failed ? props().error : m_fade.value() < 1 ? props().placeholder : Element());
        relayout();
        repaint();
    }

    QSizeF performLayout(const Constraints& outer) override {
        const Constraints constraints = ownConstraints(outer);
        Node* standIn = firstChild();
        if (!m_info)
            return standIn ? standIn->layout(constraints) : constraints.smallest();

        const QSizeF size = constrainKeepingRatio(m_info->size, constraints);
        const QSizeF drawn = fittedSize(m_info->size, size, props().fit);
        if (standIn) {
            const QSizeF covered = standIn->layout(Constraints::tight(drawn.boundedTo(size)));
            standIn->place(Alignment::center.position(covered, size));
        }
        const QSize pixels = pixelsFor(drawn * root().pixelRatio());
        // `m_wanted` follows the layout only when the layout's own result changes. Otherwise each
        // new layout would undo the larger size that `sharpenFor` asked for.
        if (std::exchange(m_laidOut, pixels) != pixels)
            m_wanted = pixels;
        decodeIfNeeded();
        return size;
    }

    bool isSolid() const override { return true; }

private:
    Constraints ownConstraints(const Constraints& outer) const {
        Constraints own = outer;
        // A requested width of 300 under a parent that allows 200 becomes exactly 200.
        const QSizeF fixed =
            outer.constrain({props().width.value_or(0), props().height.value_or(0)});
        if (props().width)
            own.minWidth = own.maxWidth = fixed.width();
        if (props().height)
            own.minHeight = own.maxHeight = fixed.height();
        return own;
    }

    void startOver() {
        // The old task would otherwise go on to set the size and pixels of the previous source.
        if (m_loading)
            m_loading->cancel();
        stopWaitingForNetwork();
        m_source = props().source;
        const std::optional<LoadedPicture> known = PictureLoader::instance().peek(*m_source);
        m_info = known ? std::optional(known->info) : std::nullopt;
        m_failed = false;
        // Cleared so that the next layout counts as a change and sets `m_wanted` again.
        m_wanted = m_laidOut = {};
        setPixels(known ? known->pixels : QImage());
        // Pixels that are at hand appear at once, without a fade.
        m_fade.jumpTo(m_pixels.isNull() ? 0 : 1);
        // If the size is known, decoding waits for the layout, which tells how many pixels are
        // needed.
        if (!m_info)
            m_loading = load();
    }

    QSize pixelsFor(QSizeF deviceSize) const {
        // A raster picture has no more detail than its own pixels, so it is never decoded larger.
        // A 200 by 100 drawing is limited to 4096 by 2048.
        const QSize most = m_info->isVector ? QSize(kLongestSide, kLongestSide) : m_info->size;
        const QSize size = deviceSize.toSize();
        if (size.width() <= most.width() && size.height() <= most.height())
            return size;
        return m_info->size.scaled(most, Qt::KeepAspectRatio);
    }

    bool needsDecoding() const {
        return !m_failed && !m_wanted.isEmpty() && m_wanted != m_pixels.size();
    }

    void decodeIfNeeded() {
        // A pending load needs no successor, since its loop tests `m_wanted` again after each
        // decoding.
        if (needsDecoding() && !(m_loading && m_loading->isPending()))
            m_loading = load();
    }

    /// One step at a time, so that the sizes passed during a resize are skipped.
    Task<> load() {
        try {
            if (!m_info) {
                m_info = co_await PictureLoader::instance().inspect(*m_source);
                // While `m_wanted` is empty the loop below does nothing; the new layout sets it
                // and sees to the decoding.
                relayout();
            }
            while (needsDecoding())
                show(co_await PictureLoader::instance().decode(*m_source, m_wanted));
        } catch (const std::exception& failure) {
            logDebug(QString::fromUtf8(failure.what()));
            m_failed = true;
            rebuild();
            if (m_source->isNetwork())
                waitForNetwork();
        }
    }

    /// A download may fail only because the computer was offline, or behind the sign-in page of
    /// a public network.
    void waitForNetwork() {
        m_waitsForNetwork = true;
        ImageCacheManager::instance().restored().listen(this, [this] {
            stopWaitingForNetwork();
            // Must be cleared first, as `needsDecoding` is false after a failure. If the size was
            // known only the decoding is repeated; otherwise the inspection starts again.
            m_failed = false;
            rebuild();
            decodeIfNeeded();
            if (!m_info && !(m_loading && m_loading->isPending()))
                m_loading = load();
        });
    }

    void stopWaitingForNetwork() {
        // The flag makes this harmless to call when nothing is being waited for.
        if (std::exchange(m_waitsForNetwork, false))
            ImageCacheManager::instance().restored().unlisten(this);
    }

    void show(const QImage& pixels) {
        // Tested before the pixels are replaced: only the first ones fade in, while later sizes
        // take their place directly. The rebuild at the end of the fade drops the placeholder.
        if (m_pixels.isNull()) {
            m_fade.setDuration(props().fade);
            m_fade.forward([this] { rebuild(); });
        }
        setPixels(pixels);
        repaint();
    }

    void setPixels(const QImage& pixels) {
        // The uncoloured pixels are kept, so that a later change of colour does not build on the
        // tinted copy.
        m_pixels = pixels;
        m_color = props().color;
        m_painted = tinted(pixels, m_color);
    }

    // Relies on `m_info` being set whenever there are pixels, which `startOver` and `load` ensure.
    void paintPixels(QPainter& painter) {
        const QSizeF drawn = fittedSize(m_info->size, size(), props().fit);
        const QRectF whole = snappedToPixels({Alignment::center.position(drawn, size()), drawn});
        // Only the part inside the node is drawn. A 200 by 100 picture that covers a 100 by 100
        // box begins at -50, so the columns 50 to 150 of a 200 pixel wide image are used.
        const QRectF visible = whole & rect();
        if (visible.isEmpty())
            return;
        const QTransform toPixels = QTransform::fromTranslate(-whole.x(), -whole.y()) *
                                    QTransform::fromScale(m_painted.width() / whole.width(),
                                                          m_painted.height() / whole.height());
        painter.save();
        painter.setOpacity(painter.opacity() * m_fade.value());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(visible, m_painted, toPixels.mapRect(visible));
        painter.restore();
        // The root of the determinant is the mean scale to device pixels: a doubling of both axes
        // has determinant 4 and gives 2.
        sharpenFor(drawn * std::sqrt(std::abs(painter.deviceTransform().determinant())));
    }

    /// A picture decoded for this size is then copied, which is far cheaper than scaling it.
    QRectF snappedToPixels(const QRectF& area) const {
        const double ratio = root().pixelRatio();
        if ((area.size() * ratio).toSize() != m_painted.size())
            return area;
        // At a ratio of 1.5 a left edge at 10.2 is device pixel 15.3, which moves to 15 and so to
        // 10.
        return {QPointF((area.topLeft() * ratio).toPoint()) / ratio,
                QSizeF(m_painted.size()) / ratio};
    }

    /// Only painting tells that an ancestor zooms in.
    void sharpenFor(QSizeF deviceSize) {
        const QSize needed = pixelsFor(deviceSize);
        // The margin saves a decoding for every small step of a zoom: from 400 pixels, 500 is not
        // yet enough. Zooming out keeps the larger pixels.
        if (needed.width() > m_wanted.width() * 1.25) {
            m_wanted = needed;
            decodeIfNeeded();
        }
    }

    std::optional<PictureSource> m_source;
    std::optional<ImageInfo> m_info;
    std::optional<Task<>> m_loading;
    bool m_failed = false;
    bool m_waitsForNetwork = false;
    /// The pixels that the layout calls for, and those to decode: more while zoomed in.
    QSize m_laidOut, m_wanted;
    // Null until the first decoding has succeeded, which is also how `show` recognises the first
    // pixels.
    QImage m_pixels;
    /// `m_pixels` in `m_color`.
    QImage m_painted;
    QColor m_color;
    Animation m_fade{*this, 0ms, Curves::easeOut, [this] { repaint(); }};
};

} // namespace

// Both sides of `picture` must be above zero. For 200 by 100 in a box of 100 by 100 the factors
// are 0.5 and 1: `contain` gives 100 by 50 and `cover` 200 by 100.
QSizeF fittedSize(QSizeF picture, QSizeF box, Fit fit) {
    const double byWidth = box.width() / picture.width();
    const double byHeight = box.height() / picture.height();
    switch (fit) {
    case Fit::contain: return picture * std::min(byWidth, byHeight);
    case Fit::cover: return picture * std::max(byWidth, byHeight);
    case Fit::fitWidth: return picture * byWidth;
    case Fit::fitHeight: return picture * byHeight;
    case Fit::scaleDown: return picture * std::min({1.0, byWidth, byHeight});
    case Fit::fill: break;
    }
    return box;
}

NodePtr Picture::createNode() const {
    return std::make_unique<PictureNode>();
}

} // namespace quarn
