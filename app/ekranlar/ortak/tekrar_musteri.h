#pragma once

// The returning-buyer badge and the history window the marketplace order views and the packing
// station share. The window takes its read as a function, so it knows no module's client.

#include "app/ekranlar/ortak/musteri_gecmisi.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

// An indigo badge "Tekrar müşteri · N" with its tooltip; a tap runs the action when there is one.
class TekrarMusteriRozeti : public QWidget {
    Q_OBJECT
public:
    static inline const QString kIpucu = QStringLiteral(
        "Bu alıcı (aynı ad + aynı teslimat adresi) daha önce sipariş vermiş — geçmiş için tıklayın");

    TekrarMusteriRozeti(qint64 oncekiSiparis, std::function<void()> eylem = {}, QWidget *ust = nullptr);
    QString metin() const;
    static QString metin(qint64 oncekiSiparis);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    qint64 sayi_;
    std::function<void()> eylem_;
};

using MusteriGecmisiYukleyici = std::function<QCoro::Task<MusteriGecmisi>()>;

// The history window: runs the loader (again on "Tekrar dene" after a failure), lists the earlier
// orders with their channel, number, date, status and items, and finishes when it is closed.
QCoro::Task<> musteriGecmisiPenceresi(QWidget *baglam, MusteriGecmisiYukleyici yukleyici);
// The window's content alone (for tests): loads at once.
QWidget *musteriGecmisiKutusu(MusteriGecmisiYukleyici yukleyici, QWidget *ust = nullptr);

} // namespace tarvix
