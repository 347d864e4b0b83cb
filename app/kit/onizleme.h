#pragma once

#include "app/kit/yuklenecek_gorsel.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace tarvix {

// The thumbnail of one held image: a 76 px square showing the picture cropped to fill it (a pale
// picture icon when the bytes are not an image), the cover mark on the first image, and a small
// remove button just outside its top-right corner when a remove action is given. The picture is
// decoded away from the UI thread: large photos would otherwise stall it.
class Onizleme : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKare = 76;
    static constexpr int kTasma = 7; // room above and right of the square for the remove button

    Onizleme(YuklenecekGorsel gorsel, bool kapak, std::function<void()> kaldir, QWidget *ust = nullptr);

    const YuklenecekGorsel &gorsel() const { return gorsel_; }
    bool kapak() const { return kapak_; }
    void ayarla(bool kapak, std::function<void()> kaldir);
    bool kaldirilabilir() const { return static_cast<bool>(kaldir_); }
    // The square within the widget.
    QRect kare() const { return QRect(0, kTasma, kKare, kKare); }
    QRect kaldirmaDugmesi() const;
    // The picture is decoded (or found not to be one).
    bool hazir() const { return hazir_; }
    bool cozulemedi() const { return hazir_ && resim_.isNull(); }

    QSize sizeHint() const override { return {kKare + kTasma, kKare + kTasma}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void coz();

    YuklenecekGorsel gorsel_;
    bool kapak_;
    std::function<void()> kaldir_;
    QPixmap resim_;
    bool hazir_ = false;
    bool dugmeUzerinde_ = false;
    bool dugmeBasili_ = false;
};

} // namespace tarvix
