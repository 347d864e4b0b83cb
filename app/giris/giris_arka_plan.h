#pragma once

#include <QWidget>

namespace tarvix {

// The login screen's whole-window background: the breathing navy ground, its sheen and three
// drifting blurred blobs, with the screen's content laid over it (filling it). Its animations
// start when it is made and stop with it.
class GirisArkaPlan : public QWidget {
    Q_OBJECT
public:
    explicit GirisArkaPlan(QWidget *icerik, QWidget *ust = nullptr);
    ~GirisArkaPlan() override;

    QWidget *icerik() const { return icerik_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    QWidget *icerik_;
};

} // namespace tarvix
