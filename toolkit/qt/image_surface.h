// The drawing surface's canvas kept in an image: whatever is drawn stays until drawn over, and
// the image is transparent where nothing has been drawn. Lines and clipping follow the canvas
// rules; text is rendered by Qt without antialiasing. Showing the image is left to a widget.
#pragma once

#include "toolkit/raster_surface.h"

#include <QImage>
#include <QRawFont>

namespace toolkit {

class ImageSurface : public RasterSurface {
public:
    ImageSurface(int width, int height, SurfaceFont font, Color color);

    const QImage& Image() const { return image_; }

    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;

protected:
    // Told after every drawing call, so that the image can be shown again.
    virtual void Drawn() { }

    void Plot(int x, int y, Color color) override;
    void PlotRow(int x, int y, int count, Color color) override;
    void PlotColumn(int x, int y, int count, Color color) override;
    int RenderText(int x, int y, std::string_view text) override;
    void FontChanged() override;

private:
    QRgb* PixelAddress(int x, int y);

    QImage image_;
    QRawFont textFont_;
};

} // namespace toolkit
