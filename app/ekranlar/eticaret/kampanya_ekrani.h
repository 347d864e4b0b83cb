#pragma once

// The web store's promotions screen: the module header, the three tabs with their counts, the
// figures' and coupons' failure bands, the open writes' bands, the filter chips, the figure cards
// and the tab's table (or its empty card); stopping a campaign or discount and switching a coupon
// after the question; the quick coupon generator; create, edit and copy on the web panel.

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxBos;
class DpxDonenSimge;
class DpxDugme;
class DpxModulBaslik;
class DpxSekmeSeridi;
class DpxTablo;
class Kapsayici;
class KampanyaDenetleyici;
class SsUyari;
struct KmpKampanya;
struct KmpKupon;
template <class T> class DpxMiniSecim;

// The figure cards' row: floor((W + 12) / 202) cards a line, 12 px apart both ways.
class KmpKpiSatiri : public QWidget {
    Q_OBJECT
public:
    explicit KmpKpiSatiri(QWidget *ust = nullptr);
    struct Kart {
        QString baslik, deger, not_;
        unsigned simge = 0xf201; // Font Awesome code point
    };
    void ayarla(const QList<Kart> &kartlar);
    static int sutunSayisi(int genislik, int kartSayisi);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void diz(int genislik);
    QList<QWidget *> kartlar_;
};

// The time pill's text: "Yayında", "Planlandı", "Durduruldu", else "Bitti".
QString kmpZamanMetni(const QString &zaman);

class KampanyaEkrani : public QWidget {
    Q_OBJECT
public:
    KampanyaEkrani(Kapsayici &oturum, const QString &sekme, QWidget *ust = nullptr);
    ~KampanyaEkrani() override;

    KampanyaDenetleyici *denetleyici() const { return d_; }
    DpxTablo *tablo() const { return tablo_; }
    KmpKpiSatiri *kpiSatiri() const { return kpi_; }
    DpxSekmeSeridi *sekmeSeridi() const { return sekmeler_; }

    // The flows (the question first); public for the tests.
    QCoro::Task<> _durdur(QString tur, qint64 id, QString ad);
    QCoro::Task<> _kuponDurum(KmpKupon kupon, bool yeni);
    void _kampanyaDetay(const KmpKampanya &k);
    void _sekmeSec(const QString &anahtar);

private:
    QCoro::Task<> hizliKupon();
    void ciz();
    void _kampanyalar();
    void _indirimler();
    void _kuponlar();
    void _tabloBoyu();
    void bantlariKur();

    Kapsayici &oturum_;
    KampanyaDenetleyici *d_;
    QVBoxLayout *sayfa_;
    DpxModulBaslik *baslik_ = nullptr;
    DpxDugme *hizli_, *yeni_, *yenile_;
    DpxSekmeSeridi *sekmeler_;
    DpxDonenSimge *bekleme_;
    DpxBos *hata_;
    QWidget *icerik_;
    SsUyari *raporBandi_, *kuponBandi_;
    QWidget *belirsizler_;
    QVBoxLayout *belirsizDuzeni_;
    QList<QObject *> belirsizAkislari_;
    DpxMiniSecim<QString> *filtre_;
    KmpKpiSatiri *kpi_;
    QWidget *tabloKarti_;
    DpxTablo *tablo_;
    DpxBos *bos_;
    // The coupons' texts, made once per answer: a filter change or a reload of the same answer
    // formats nothing again, and the table measures every row.
    struct KuponMetni {
        QString kosullar, indirim, kullanim, bas, bit, siparisIndirimi, ciro;
    };
    QHash<qint64, KuponMetni> kuponMetinleri_;
    const void *kuponKaynagi_ = nullptr;
};

} // namespace tarvix
