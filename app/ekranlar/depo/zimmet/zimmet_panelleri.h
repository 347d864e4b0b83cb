#pragma once

// The asset screen's body: the KPI row and one of three panels (the people view "Kimde Ne Var",
// the record view "Zimmet Kayıtları" with its pager, the person detail), each drawn from the page
// the screen loaded. Every control changes the query or runs one of the screen's operations.

#include "app/ekranlar/depo/zimmet/zimmet_kayitlari.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"
#include "app/kit/ikon.h"

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DepoFiltrePili;
class DepoKpiSirasi;
class DepoOzetKutusu;
class DpxBos;
class DpxDugme;
class DpxGirdi;
class DpxSayfalama;
class DpxTablo;

// The holder's initials on the name's colour.
class ZimmetAvatar : public QWidget {
    Q_OBJECT
public:
    ZimmetAvatar(const QString &ad, int boyut, QWidget *ust = nullptr);
    QString harfler() const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString ad_;
};

class ZimmetGovdesi : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(const ZimmetSorgusu &)> filtrele;
        std::function<void(const QString &anahtar)> kisiAc;
        std::function<void(const QString &anahtar, const QString &ad, qint64 kalem)> kisiIade;
        std::function<void()> yeniZimmet;
        std::function<void(const ZimmetSatiri &)> iadeAl;
    };

    // arama: the screen's one search box, placed in the filter bar of the people and record views.
    ZimmetGovdesi(DpxGirdi *arama, Eylemler eylemler, QWidget *ust = nullptr);
    void ayarla(const ZimmetSayfasi &sayfa, const ZimmetSorgusu &sorgu);

    DepoKpiSirasi *kpiler() const { return kpiler_; }
    QString kartBasligi() const { return baslik_; }
    QString kartAltBasligi() const { return altBaslik_; }
    QList<DepoFiltrePili *> piller() const { return piller_; }
    DpxTablo *tablo() const { return tablo_; }
    DpxBos *bos() const { return bos_; }
    QList<DpxDugme *> bosEylemleri() const { return bosEylemleri_; }
    // The record view's pager (while it has more than one page): its text, and an arrow only
    // while it leads somewhere.
    QLabel *sayfaMetni() const;
    DpxDugme *onceki() const;
    DpxDugme *sonraki() const;
    QList<DepoOzetKutusu *> ozetler() const { return ozetler_; }
    DpxDugme *tumunuIadeDugmesi() const { return tumunuIade_; }
    ZimmetAvatar *avatar() const { return avatar_; }
    QLabel *kisiAdi() const { return kisiAdi_; }
    QLabel *kisiAlt() const { return kisiAlt_; }

private:
    struct Pil {
        QString metin;
        bool secili = false;
        ZimmetSorgusu hedef;
        Ikon simge{};
    };
    // Makes the card of a panel kind ("kisi", "kayit", "detay") when another kind was shown, and
    // empties its header, top, pills and content for the new page.
    void kartHazirla(const QString &tur, const QString &baslik, const QString &alt, Ikon simge);
    void pilleriKur(const QList<Pil> &piller);
    void kisiListesi(const ZimmetSayfasi &sayfa, const ZimmetSorgusu &sorgu);
    void kayitListesi(const ZimmetSayfasi &sayfa, const ZimmetSorgusu &sorgu);
    void kisiDetayi(const ZimmetSayfasi &sayfa, const ZimmetSorgusu &sorgu);
    void bosKoy(const QString &metin, QList<DpxDugme *> eylemler = {});

    DpxGirdi *arama_;
    Eylemler eylemler_;
    DepoKpiSirasi *kpiler_;
    QVBoxLayout *kartYeri_;
    QString tur_;
    QWidget *kart_ = nullptr;
    QVBoxLayout *baslikYeri_ = nullptr;
    QVBoxLayout *ustYeri_ = nullptr;
    QWidget *pilKabi_ = nullptr;
    QVBoxLayout *icerik_ = nullptr;
    QString baslik_, altBaslik_;
    QList<DepoFiltrePili *> piller_;
    DpxTablo *tablo_ = nullptr;
    DpxBos *bos_ = nullptr;
    QList<DpxDugme *> bosEylemleri_;
    DpxSayfalama *sayfalama_ = nullptr;
    QList<DepoOzetKutusu *> ozetler_;
    DpxDugme *tumunuIade_ = nullptr;
    ZimmetAvatar *avatar_ = nullptr;
    QLabel *kisiAdi_ = nullptr;
    QLabel *kisiAlt_ = nullptr;
};

} // namespace tarvix
