// PageSpool.cpp - recorded pages replayed onto a PDF writer.
#include "drivers/common/PageSpool.h"

#include "platform/kernel/Cp1252.h"
#include "platform/qt/GdiApplication.h"
#include "platform/qt/QtPainterDC.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

void PageSpool::add_page(const RecordingDC& page) {
    auto copy = std::make_unique<RecordingDC>(page.caps());
    page.replay(copy->dc());
    m_pages.push_back(std::move(copy));
}

bool PageSpool::render(std::string_view title, std::string& pdf, int first) const {
    gdi_ensure_application();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return false;
    }
    {
        QPdfWriter writer(&buffer);
        QPageSize::PageSizeId id = QPageSize::Letter;
        if (m_setup.paper == "A4") {
            id = QPageSize::A4;
        } else if (m_setup.paper == "Legal") {
            id = QPageSize::Legal;
        }
        // The page is drawn inside the sheet's unprinted border: the origin
        // of the recorded page is the printable area's corner.
        const double margin = m_setup.margin_pixels() * 25.4 / m_setup.dpi;
        writer.setPageLayout(QPageLayout(QPageSize(id),
                                         m_setup.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
        writer.setResolution(m_setup.dpi);
        writer.setTitle(QString::fromStdString(cp1252_to_utf8(title)));
        writer.setCreator(QStringLiteral("Qorvane"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return false;
        }
        DeviceCaps caps = m_setup.caps();
        for (std::size_t i = static_cast<std::size_t>(first); i < m_pages.size(); ++i) {
            if (i > static_cast<std::size_t>(first)) {
                writer.newPage();
            }
            QtPainterDC dc(&painter, caps);
            m_pages[i]->replay(dc.dc());
        }
        if (!painter.end()) {
            return false;
        }
    }
    pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}
