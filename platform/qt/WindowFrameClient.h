// WindowFrameClient.h - the client area of a frame window: it paints by
// handing a device context to the frame's client.
#pragma once

#include <QWidget>

class WindowFrame;

class WindowFrameClient : public QWidget {
public:
    WindowFrameClient(WindowFrame* frame, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowFrame* m_frame;
};
