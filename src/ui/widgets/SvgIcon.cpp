/*
 * Builds QIcons whose pictures are rendered straight from an SVG file with QSvgRenderer. svgIcon
 * wraps the file name in an engine, and the engine parses the file on its first use. Each pixmap
 * is sized to the drawing's proportions within the requested size and painted on a transparent
 * ground. For modes other than Normal, the application style then reworks the picture.
 */
#include "ui/widgets/SvgIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace aisset::ui {

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString file) : file_(std::move(file)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        renderer().render(painter, rect);
    }

    // Fits the drawing into the request, keeping its proportions; a 100x50 drawing asked for at
    // 32x32 gives 32x16. A file with no size, such as one that failed to parse, yields the
    // requested size unchanged.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize drawing = renderer().defaultSize();
        return drawing.isEmpty() ? size : drawing.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(actualSize(size, mode, state));
        // An empty size gives a null pixmap, which is returned without painting.
        if (picture.isNull())
            return picture;
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paint(&painter, picture.rect(), mode, state);
        }
        // A disabled or selected icon looks as the style shows such icons.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    // True when the file could not be read or parsed as SVG.
    bool isNull() override { return !renderer().isValid(); }
    QString key() const override { return QStringLiteral("aisset-svg"); }
    QIconEngine *clone() const override { return new SvgIconEngine(file_); }

private:
    QSvgRenderer &renderer()
    {
        // The file is parsed on first use rather than when the icon is made; each clone keeps only
        // the file name and parses it again itself.
        if (!renderer_) {
            renderer_ = std::make_unique<QSvgRenderer>(file_);
            renderer_->setAspectRatioMode(Qt::KeepAspectRatio);
        }
        return *renderer_;
    }

    QString file_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace

QIcon svgIcon(const QString &file) { return QIcon(new SvgIconEngine(file)); }

} // namespace aisset::ui
