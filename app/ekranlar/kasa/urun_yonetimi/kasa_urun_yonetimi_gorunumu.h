#pragma once

#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_denetleyici.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QLabel;
class QStackedLayout;

namespace tarvix {

class DpxBos;
class DpxDugme;
class DpxGirdi;
class DpxKpi;
class DpxSayfalama;
class DpxTablo;
class Kapsayici;
class KasaSecimCipi;
class KasaYuklemeCizgisi;
struct KasaYetki;

// Product management of the till: counts, filters, one page of products in a table with their
// sale switch, favourite star and edit button, bulk opening and closing of a selection, and the
// quick product. Without the manage right it shows only a refusal.
class KasaUrunYonetimiGorunumu : public QWidget {
    Q_OBJECT
public:
    enum Sutun {
        secimSutunu,
        urunSutunu,
        stokSutunu,
        fiyatSutunu,
        kdvSutunu,
        favoriSutunu,
        anahtarSutunu,
        duzenleSutunu
    };

    explicit KasaUrunYonetimiGorunumu(Kapsayici &kapsayici, QWidget *ust = nullptr);
    // With the questions given (tests); the kit's dialogs otherwise.
    KasaUrunYonetimiGorunumu(Kapsayici &kapsayici, KasaUrunYonetimiSorulari sorular, QWidget *ust = nullptr);
    ~KasaUrunYonetimiGorunumu() override;

    // The list, once there is a right to see it (none before).
    KasaUrunYonetimiDenetleyici *denetleyici() const { return denetleyici_; }
    DpxTablo *tablo() const { return tablo_; }
    // What is shown: the refusal, the error card, or the list.
    enum class Hal { yetkisiz, hataKarti, liste };
    Hal hal() const { return hal_; }
    QWidget *durumKarti() const { return kart_; }

private:
    KasaUrunYonetimiSorulari kitSorulari();
    void kur();
    QWidget *listeKur();
    void yetkiUygula(const KasaYetki &yetki);
    void ciz();
    void tabloyuCiz();
    void kartKoy(QWidget *kart);
    // Runs after the table's own event, which must not see its rows replaced under it.
    void sonra(std::function<void()> is);

    Kapsayici &kapsayici_;
    KasaUrunYonetimiSorulari sorular_;
    KasaUrunYonetimiDenetleyici *denetleyici_ = nullptr;
    bool yetkili_ = false;
    Hal hal_ = Hal::liste;
    QStackedLayout *yigin_ = nullptr;
    QWidget *kart_ = nullptr;
    QWidget *liste_ = nullptr;
    QWidget *kpiSatiri_ = nullptr;
    QList<DpxKpi *> kpiler_;
    DpxGirdi *ara_ = nullptr;
    QHash<QString, KasaSecimCipi *> cipler_;
    DpxDugme *topluAc_ = nullptr;
    DpxDugme *topluKapat_ = nullptr;
    KasaYuklemeCizgisi *cizgi_ = nullptr;
    QLabel *hataYazisi_ = nullptr;
    QStackedLayout *tabloYigini_ = nullptr;
    QWidget *bosluk_ = nullptr;
    DpxBos *bos_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    DpxSayfalama *sayfalayici_ = nullptr;
};

} // namespace tarvix
