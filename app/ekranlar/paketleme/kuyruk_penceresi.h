#pragma once

// The station's window onto the upload queue: every recorded part with its state, progress and
// last error; retry, removal (its file deleted, after a question) and the video folder. It
// follows the uploader while open.

#include "app/ekranlar/paketleme/kuyruk_ogesi.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class VideoYukleyici;

struct KuyrukDurumGorunumu {
    QString metin;
    QRgb renk;
};
KuyrukDurumGorunumu kuyrukDurumGorunumu(KuyrukDurumu d);
// "#" + order, recipient, "parça N" past the first, joined with " · ".
QString kuyrukSatirBasligi(const KuyrukOgesi &o);
// The grey line under a row's bar.
QString kuyrukSatirAyrintisi(const KuyrukOgesi &o, bool baskaFirma);
// The note under the title, for the queue's pause and count.
QString kuyrukNotu(const KuyrukGorunumu &g);

// One item's row. Without buttons while it is uploaded or recorded.
class KuyrukSatiri : public QWidget {
    Q_OBJECT
public:
    KuyrukSatiri(const KuyrukOgesi &oge, bool aktif, bool baskaFirma, std::function<void()> tekrar,
                 std::function<void()> cikar, QWidget *ust = nullptr);
    bool baskaFirma() const { return baskaFirma_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    bool baskaFirma_;
};

class KuyrukPenceresi : public QWidget {
    Q_OBJECT
public:
    explicit KuyrukPenceresi(VideoYukleyici &yukleyici, QWidget *ust = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void yenile();
    QCoro::Task<> cikarSor(QString id);

    VideoYukleyici &yukleyici_;
    DpxDugme *tumunu_;
    QLabel *not_;
    QScrollArea *kaydirma_;
};

QCoro::Task<> kuyrukPenceresiniAc(QWidget *baglam, VideoYukleyici &yukleyici);
// The session's queue.
QCoro::Task<> kuyrukPenceresiniAc(QWidget *baglam, Kapsayici &oturum);

} // namespace tarvix
