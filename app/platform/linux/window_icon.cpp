#include "app/platform/linux/window_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace quarn {
namespace {

/// Draws every size from the one parsed picture, in the normal mode alone, as a window's icon
/// needs. Like Qt's engine, it names no size of its own, so the window system asks for those it
/// wants.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : m_path(std::move(path)), m_renderer(m_path) {}

    void paint(QPainter* painter, const QRect& area, QIcon::Mode, QIcon::State) override {
        m_renderer.render(painter, area);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize fitted = m_renderer.defaultSize();
        fitted.scale(size, Qt::KeepAspectRatio);
        if (!m_renderer.isValid() || fitted.isEmpty())
            return {};
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_renderer.render(&painter);
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    QString key() const override { return QStringLiteral("quarn-svg"); }
    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }

private:
    QString m_path;
    QSvgRenderer m_renderer;
};

} // namespace

QIcon windowIcon(const QString& path) {
    return QIcon(new SvgIconEngine(path));
}

} // namespace quarn
