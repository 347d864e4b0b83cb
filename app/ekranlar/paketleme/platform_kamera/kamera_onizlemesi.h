#pragma once

#include <QImage>
#include <QWidget>

class QVideoSink;

namespace tarvix {

// The live picture of a capture session: the session's video sink hands each frame over, the
// widget draws the last one scaled to fit, keeping its aspect.
class KameraOnizlemesi : public QWidget {
    Q_OBJECT
public:
    explicit KameraOnizlemesi(QWidget *ust = nullptr);
    ~KameraOnizlemesi() override;

    QVideoSink *alici() const { return alici_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QVideoSink *alici_;
    QImage kare_;
};

} // namespace tarvix
