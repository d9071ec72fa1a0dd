// QtPdfReference.cpp - recorded pages replayed onto a QPdfWriter.
#include "drivers/common/QtPdfReference.h"

#include "platform/kernel/Cp1252.h"
#include "platform/qt/GdiApplication.h"
#include "platform/qt/QtPainterDC.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// Replays recorded pages through one QPainter onto a QPdfWriter that collects the PDF in memory.
// Page layout, resolution and title are set before the painter begins, so they hold from the first
// page on. Each recording then gets a fresh device context over the same painter, and pdf is
// assigned only after the painter has ended well, so a false return leaves it as it was.
bool qt_pdf_of_pages(const std::vector<const RecordingDC*>& pages, const PaperSetup& setup,
                     std::string_view title, std::string& pdf) {
    gdi_ensure_application();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return false;
    }
    {
        QPdfWriter writer(&buffer);
        QPageSize::PageSizeId id = QPageSize::Letter;
        if (setup.paper == "A4") {
            id = QPageSize::A4;
        } else if (setup.paper == "Legal") {
            id = QPageSize::Legal;
        }
        // Pixels become millimetres by way of inches: 75 pixels at 300 dpi give 75 * 25.4 / 300 =
        // 6.35 mm.
        const double margin = setup.margin_pixels() * 25.4 / setup.dpi;
        writer.setPageLayout(QPageLayout(QPageSize(id),
                                         setup.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
        writer.setResolution(setup.dpi);
        writer.setTitle(QString::fromStdString(cp1252_to_utf8(title)));
        writer.setCreator(QStringLiteral("Qorvane"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return false;
        }
        const DeviceCaps caps = setup.caps();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // Beginning the painter has already opened the first page.
            if (i > 0) {
                writer.newPage();
            }
            QtPainterDC dc(&painter, caps);
            pages[i]->replay(dc.dc());
        }
        if (!painter.end()) {
            return false;
        }
    }
    pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}
