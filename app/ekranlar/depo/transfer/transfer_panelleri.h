#pragma once

// The transfer screen's panels: the list with its KPI row, filter and table, and the detail with
// its header, flow strip, warning, add bar, line table and action bar. They draw what they are
// given and report every action to the screen.

#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DepoFiltrePili;
class DepoYigin;
class DepoKpiSirasi;
class DepoOzetKutusu;
class DpxBos;
class DpxDugme;
class DpxGirdi;
class DpxKartBasligi;
class DpxTablo;
template <class T> class DpxOtomatik;

// ---- the list

class TransferListePaneli : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(qint64)> ac;
        std::function<void(const QString &)> filtrele;
        std::function<void()> tazele;
        std::function<void()> yeniTransfer;
    };
    struct Gorunum {
        const TransferListesi *liste = nullptr;
        QString filtre;
        std::exception_ptr hata; // only while no list is at hand
        bool yukleniyor = false;
    };

    explicit TransferListePaneli(Eylemler eylemler, QWidget *ust = nullptr);
    void ayarla(const Gorunum &g);

    // 0 error, 1 loading, 2 nothing, 3 too few warehouses, 4 the list.
    int durum() const;
    QWidget *yetersizKarti() const { return yetersiz_; }
    QLabel *yetersizMetni() const { return yetersizMetni_; }
    DepoKpiSirasi *kpiler() const { return kpiler_; }
    QList<DepoFiltrePili *> piller() const { return piller_; }
    DpxTablo *tablo() const { return tablo_; }
    DpxBos *bos() const { return bos_; }
    DpxDugme *ilkTransferDugmesi() const { return ilk_; }
    DpxKartBasligi *kartBasligi() const { return baslik_; }
    QString hataMetni() const { return hataMetni_; }
    // The table's room is below its full least width (the barcode station open beside it at
    // 1400 px): "Kalem" goes and the number and value columns narrow, so nothing hides behind a
    // sideways scroll.
    bool dar() const { return dar_; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void tabloyuKur(const TransferListesi &liste, const QString &filtre);
    void sutunlariKur();

    Eylemler eylemler_;
    DepoYigin *durumlar_;
    QWidget *hataYeri_;
    QString hataMetni_;
    QWidget *yetersiz_;
    QLabel *yetersizMetni_;
    DepoKpiSirasi *kpiler_;
    QWidget *kartYeri_;
    DpxKartBasligi *baslik_ = nullptr;
    QVBoxLayout *kartIcerik_;
    QWidget *pilSerisi_;
    QList<DepoFiltrePili *> piller_;
    DpxTablo *tablo_;
    DpxBos *bos_ = nullptr;
    DpxDugme *ilk_ = nullptr;
    QVBoxLayout *bosYeri_;
    std::optional<TransferListesi> son_; // what the table shows, for a change of width
    QString sonFiltre_;
    bool dar_ = false;
};

// ---- the detail

// The four steps waiting, preparing, on the way, completed, and "İptal edildi" after them for a
// cancelled transfer.
class TransferAkisSeridi : public QWidget {
    Q_OBJECT
public:
    explicit TransferAkisSeridi(QWidget *ust = nullptr);
    void ayarla(const QString &durum);
    const QString &durum() const { return durum_; }
    // Per step: 0 grey, 1 current, 2 done, 3 cancelled (the fifth step).
    QList<int> adimlar() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString durum_;
};

// A line's quantity: plain text, or a field that writes its number on Enter or when it loses
// the focus ("ayarla"). An entry that is no number, or a negative one, puts the quantity back.
class TransferMiktarHucresi : public QWidget {
    Q_OBJECT
public:
    explicit TransferMiktarHucresi(std::function<void(double)> degisti, QWidget *ust = nullptr);
    void ayarla(const TransferKalemi &kalem, bool duzenlenebilir);
    DpxGirdi *alan() const { return alan_; }
    QLabel *metin() const { return metin_; }
    void uygula();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    std::function<void(double)> degisti_;
    TransferKalemi kalem_;
    bool duzenlenebilir_ = false;
    DpxGirdi *alan_;
    QLabel *birim_;
    QLabel *metin_;
};

// The add bar: product search (300 ms, from 2 characters), quantity and "Transfere Ekle".
class TransferUrunEkle : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<QCoro::Task<QList<DepoKarti>>(QString)> ara;
        std::function<void(const QString &metin, const QString &adet)> okut;
        std::function<void(qint64 kartId, const QString &adet)> ekle;
    };
    explicit TransferUrunEkle(Eylemler eylemler, QWidget *ust = nullptr);
    void mesgulAyarla(bool mesgul);
    // Empty search, quantity "1", focus in the search.
    void sifirla();
    DpxOtomatik<DepoKarti> *arama() const { return arama_; }
    DpxGirdi *adet() const { return adet_; }
    DpxDugme *ekleDugmesi() const { return ekle_; }
    void okut();

private:
    Eylemler eylemler_;
    DpxOtomatik<DepoKarti> *arama_;
    DpxGirdi *adet_;
    DpxDugme *ekle_;
    QWidget *donen_;
    bool mesgul_ = false;
};

class TransferDetayPaneli : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void()> tazele;
        std::function<void(qint64 kartId, double miktar)> ayarla;
        std::function<void(const TransferKalemi &)> sil;
        std::function<void(const QString &hedef)> durum;
        TransferUrunEkle::Eylemler ekle;
    };
    struct Gorunum {
        const TransferDetayi *detay = nullptr;
        std::exception_ptr hata; // only while no detail is at hand
        bool mesgul = false;
        bool cozuluyor = false;
    };

    explicit TransferDetayPaneli(Eylemler eylemler, QWidget *ust = nullptr);
    void ayarla(const Gorunum &g);

    // 0 error, 1 loading, 2 the transfer.
    int durum() const;
    QString hataMetni() const { return hataMetni_; }
    QLabel *numara() const { return numara_; }
    QList<DepoOzetKutusu *> ozetler() const { return ozetler_; }
    TransferAkisSeridi *akis() const { return akis_; }
    QWidget *uyari() const { return uyari_; }
    QLabel *uyariBasligi() const { return uyariBaslik_; }
    QLabel *uyariMetni() const { return uyariMetin_; }
    TransferUrunEkle *ekle() const { return ekle_; }
    QWidget *tablo() const { return tablo_; }
    DpxBos *bos() const { return bos_; }
    QHash<qint64, QWidget *> satirlar() const { return satirlar_; }
    QWidget *aksiyonlar() const { return aksiyonlar_; }
    QList<QWidget *> aksiyonDugmeleri() const { return dugmeler_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void kunyeKur(const TransferDetayi &d);
    void satirlariKur(const TransferDetayi &d, bool duzenlenebilir);
    QWidget *satirKur(const TransferKalemi &k);
    void satirAyarla(QWidget *satir, const TransferKalemi &k, bool duzenlenebilir);
    void aksiyonlariKur();

    Eylemler eylemler_;
    DepoYigin *durumlar_;
    QWidget *hataYeri_;
    QString hataMetni_;
    QVBoxLayout *kunyeYeri_;
    QLabel *numara_ = nullptr;
    QList<DepoOzetKutusu *> ozetler_;
    TransferAkisSeridi *akis_;
    QWidget *uyari_;
    QLabel *uyariBaslik_;
    QLabel *uyariMetin_;
    TransferUrunEkle *ekle_;
    bool ekleGorunur_ = false;
    QWidget *tablo_;
    QVBoxLayout *satirYeri_;
    QHash<qint64, QWidget *> satirlar_;
    QList<qint64> sira_;
    QWidget *alt_;
    QLabel *altAdet_;
    QLabel *altDeger_;
    DpxBos *bos_;
    QWidget *aksiyonlar_;
    QVBoxLayout *aksiyonYeri_;
    QList<QWidget *> dugmeler_;
    QString aksiyonAnahtari_;
    QString aksiyonDurumu_; // the status whose buttons are shown; empty without the bar
    bool aksiyonMesgul_ = false;
};

} // namespace tarvix
