#pragma once

// The web-style order list: each order a wide row (picture, title with order number, barcode and
// stock code, date, status, buyer, the returning-buyer badge on the left; the five finance cells
// of a line in the middle for users with the finance right; price and profit pinned to the right
// edge). An order of two or more lines is a group header that expands into one row per line.

#include "app/ekranlar/pazaryeri/pzm_sip_izgara.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"

#include <QDateTime>
#include <QSet>

#include <optional>

namespace tarvix {

class PzmSiparisListesiWeb : public PzmSipIzgara {
    Q_OBJECT
public:
    static constexpr int kSol = 380;
    static constexpr int kSag = 236;
    static constexpr int kFinansSutunu = 176;
    // The commission column holds "Tahmini Komisyon:" with a three-figure amount on one line.
    static constexpr int kKomisyonSutunu = 212;
    static constexpr int kGrupSatiri = 96;        // a group's header without the finance right
    static constexpr int kFinansGrupSatiri = 132; // with it: the order's profit under its price
    static constexpr int kSatir = 164;            // an order or line row without finance columns
    static constexpr int kFinansSatiri = 180;     // with them

    // The finance columns of the middle, in their order.
    enum class FinansSutunu { komisyon, hizmet, kargo, maliyet, diger };
    // Which of them a list shows: none without the finance right or without a finance block on
    // any line; "Hizmet / Kesinti" and "Diğer Masraflar" only where a block carries such an amount.
    static QList<FinansSutunu> finansSutunTurleri(const QList<PzmSiparisSatiri> &siparisler, bool karGor);
    // Their titles ("KOMİSYON", …).
    static QList<PzmIzgaraSutunu> finansSutunlari(const QList<FinansSutunu> &turler);

    struct Girdiler {
        QList<PzmSiparisSatiri> siparisler{};
        bool karGor = false;
        QSet<QString> secili{};
        QColor yumusak{};
        std::optional<QString> acikSiparis{};
        int imlec = -1;
        bool dahaYukleniyor = false;
    };
    struct Geri {
        std::function<void(const QString &)> onAc{}, onSecimDegis{}, onIslemeAl{};
        // Given: an "Etiket" button on new and being-prepared orders.
        std::function<void(const QString &)> onEtiket{};
        std::function<void(bool)> onTumunuSec{};
        std::function<void()> onDahaYukle{};
        std::function<void(const PzmSiparisSatiri &)> onTekrarMusteri{};
    };
    // One drawn row: an order (kalem -1 for a group's header or an order without lines) or one of
    // its lines.
    struct Satir {
        int siparis = 0;
        int kalem = -1;
        bool grup = false;
    };

    explicit PzmSiparisListesiWeb(Geri geri, QWidget *ust = nullptr);
    void ayarla(Girdiler g);
    void satirlarEklendi(QList<PzmSiparisSatiri> siparisler, bool dahaYukleniyor);
    const QList<Satir> &gorselSatirlar() const { return satirlar_; }
    bool acikMi(const QString &no) const { return acilan_.contains(no); }
    void grubuDegistir(const QString &no);
    // The drawn row of an order's first row, or -1.
    int siparisSatiri(int siparis) const;
    // The cells as drawn, for tests and the benchmark.
    DpxHucre solHucre(int satir) const;
    DpxHucre sagHucre(int satir) const;
    bool finansSutunlariVar() const { return !finansTurleri_.isEmpty(); }
    const QList<FinansSutunu> &finansTurleri() const { return finansTurleri_; }

protected:
    void solCiz(QPainter &p, int satir, const QRectF &alan) override;
    DpxHucre ortaHucre(int satir, int sutun) const override;
    void sagCiz(QPainter &p, int satir, const QRectF &alan) override;
    QColor zemin(int satir) const override;
    void basligiCiz(QPainter &p, const QRectF &sol) override;
    void tiklandi(int satir, int bolge, const QPointF &yer) override;
    void basligaTiklandi(const QPointF &yer) override;
    QString ipucu(int satir, int bolge, const QPointF &yer) const override;
    void ortaKartCiz(QPainter &p, int satir, int sutun, const QRectF &alan) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void duzen();
    const PzmSiparisSatiri *siparis(int satir) const;
    // A copy button: the value to the clipboard and the "Kopyalandı" toast; none when empty.
    DpxParca kopyaParcasi(const QString &deger, const QString &ipucu) const;
    // "Barkod: 8690…" in grey and bold, then its copy button.
    DpxHucreSatiri kopyaSatiri(const QString &etiket, const QString &deger, const QString &ipucu) const;
    // The returned and asked-back quantities and the quantity of the row.
    static DpxHucreSatiri rozetler(const PzmSiparisSatiri &s, const PzmSiparisKalemi *k);
    Geri geri_;
    Girdiler g_;
    QList<Satir> satirlar_;
    QSet<QString> acilan_;
    QList<FinansSutunu> finansTurleri_;
};

} // namespace tarvix
