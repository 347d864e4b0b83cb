#pragma once

// The send-to-marketplace window behind "Gönder & Eşle": the server prepares one warehouse product
// for one marketplace, the user completes what the marketplace requires (category, brand,
// mandatory attributes, channel fields, images, a sale price against its profit) and the product
// is sent once. The send goes on the module's uncertain-write flow under its "sg-" id with the
// body in the pending file ("ssy:gonder:" + platform + ":" + product): a lost answer keeps the id
// and the body, the form turns read-only and "Yeniden dene" sends that same body again (the server
// answers a repeated id with its first result), also after the program was closed meanwhile.

#include "app/ekranlar/eticaret/site_siparis_yazma.h"
#include "app/ekranlar/eticaret/ssy_denetleyici.h"
#include "app/ekranlar/eticaret/ssy_gonder_veri.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class DpxGirdi;
class DpxFormDurumu;
class DpxFormPenceresi;
class EtHata;
class Kapsayici;
template <class T> class DpxSecici;

class SsyGonderPenceresi : public QWidget {
    Q_OBJECT
public:
    using Onaylayici = std::function<QCoro::Task<bool>(SsyDiyaloglar::Onay)>;

    // What the window shows, first that holds.
    enum class Durum { yukleniyor, yuklemeHatasi, kategoriGerekli, form, gonderiliyor, reddedildi, belirsiz };

    SsyGonderPenceresi(Kapsayici &oturum, SsyDepoUrunu urun, SsyPazaryeri pazaryeri, QString platform,
                       Onaylayici onay = {}, QWidget *ust = nullptr);
    ~SsyGonderPenceresi() override;

    // Shows it in baglam's window: the outcome of a send, or none when it was closed.
    static QCoro::Task<std::optional<SsyGonderimSonucu>>
    ac(QWidget *baglam, Kapsayici &oturum, SsyDepoUrunu urun, SsyPazaryeri pazaryeri, QString platform);

    // The frame whose primary button follows the state (set by ac; tests may set their own).
    void cerceveAyarla(DpxFormPenceresi *cerceve);
    QString baslik() const;
    Durum durum() const;
    QString birincilEtiket() const;
    // The primary action: close, send or send again.
    void birincil();
    // A value was typed or picked since the form was last filled from the server (the brand and
    // category searches aside).
    bool kirli() const;

    const std::optional<SgHazirlik> &hazirlik() const { return hazirlik_; }
    const std::optional<SgKategoriGerekli> &kategoriIstegi() const { return kategoriIstegi_; }
    const QString &yuklemeHatasi() const { return yuklemeHatasi_; }
    const QString &sonucSatiri() const { return sonucSatiri_; }
    bool tekrarKipi() const { return tekrar_; }
    bool gonderiyor() const;
    QString istekKimligi() const;
    bool kategoriSeciciAcik() const { return kategoriAcik_; }
    const std::optional<SgSecenek> &secilenKategori() const { return secilenKategori_; }

    // The fields by their keys ("satis", "komisyon", "kargo", "desi", "garanti", "kg", "termin",
    // "hazirlik", "sablon", "marka", "markaAra", "kategoriAra"); null while not shown.
    DpxGirdi *girdi(const QString &anahtar) const;
    // Types into a field as the user would (the change callbacks run).
    void yaz(const QString &anahtar, const QString &metin);
    QString alanMetni(const QString &anahtar) const;

    // The brand picker and search.
    const QList<SgSecenek> &markaSecenekleri() const { return markaSecenekleri_; }
    const QString &secilenMarka() const { return markaId_; }
    void markaSec(const QString &id);
    const QString &markaNotu() const { return markaNotu_; }
    QTimer *markaZamanlayici() const { return markaSaati_; }
    // What the brand timer runs when it fires.
    QCoro::Task<> markaBul();

    // The category search.
    const QList<SgSecenek> &kategoriSonuclari() const { return kategoriSonuclari_; }
    const QString &kategoriNotu() const { return kategoriNotu_; }
    QTimer *kategoriZamanlayici() const { return kategoriSaati_; }
    QCoro::Task<> kategoriAra();
    // A pick (a result row or the suggestion's "Kullan"): the preparation runs again for it.
    QCoro::Task<> kategoriSec(SgSecenek secim);
    void kategoriSeciciAcKapat();

    // Attributes and images.
    QString ozellikDegeri(const QString &id) const { return ozellikler_.value(id); }
    void ozellikKoy(const QString &id, const QString &deger);
    const QSet<QString> &eksikOzellikler() const { return eksik_; }
    bool gorselSecili(const QString &yol) const { return seciliGorseller_.contains(yol); }
    void gorselDegistir(const QString &yol);

    // The profit preview of the price fields, and "Min. fiyatı uygula".
    SgKar kar() const;
    void minFiyatiUygula();

    // The send's form body as it would go now.
    QList<std::pair<QString, QString>> govde() const;

    // Runs the preparation (on opening, and after each category pick).
    QCoro::Task<> hazirla();
    // The send (the primary button): checks, the question unless it is a retry, the flow.
    QCoro::Task<> gonder();
    // The uncertain send was seen on the marketplace: the write is settled as stored.
    QCoro::Task<> kaydedildiSay();

Q_SIGNALS:
    void degisti();
    // A send settled as made: the window closes with it.
    void bitti(const SgSonuc &sonuc);

private:
    bool eslemeYalniz() const;
    void doldur(const SgHazirlik &h);
    void ciz();
    void formuKur();
    void kategoriBlogunuKur();
    QWidget *kanalAlanlari();
    QWidget *ozellikAlani(const SgOzellik &o);
    QWidget *gorselAlani();
    QWidget *fiyatAlani();
    QWidget *markaSecici();
    void kategoriSeciciyiKur();
    void kategoriSonuclariniCiz();
    void onizlemeyiCiz();
    void eksikleriCiz();
    void gorselleriCiz();
    void birincilGuncelle();
    DpxGirdi *yeniGirdi(const QString &anahtar, bool sayisal, const QString &ipucu = {});
    void markaYaz(const QString &metin);
    void kategoriYaz(const QString &metin);
    void sonucaGore(const SgSonuc &s);
    void hatayaGore(const EtHata &h, bool belirsiz);
    QCoro::Task<> akisSonucu(std::optional<Json> sonuc, std::optional<EtHata> hata, bool acik);
    void durumuBagla(DpxFormDurumu *durum);

    Kapsayici &oturum_;
    SsyDepoUrunu urun_;
    SsyPazaryeri pazaryeri_;
    QString platform_;
    Onaylayici onay_;
    QPointer<DpxFormPenceresi> cerceve_;
    // The send's state (busy while it goes): the body's own until a frame gives its.
    QPointer<DpxFormDurumu> durum_;
    QPointer<SsYazmaAkisi> akis_;

    std::optional<SgHazirlik> hazirlik_;
    bool yukleniyor_ = true;
    QString yuklemeHatasi_;
    std::optional<SgKategoriGerekli> kategoriIstegi_;
    bool kategoriAcik_ = false;
    std::optional<SgSecenek> secilenKategori_;
    QList<SgSecenek> kategoriSonuclari_;
    QString kategoriNotu_;
    int kategoriSirasi_ = 0;
    QHash<QString, QString> alanlar_; // the fields' texts by key
    QList<SgSecenek> markaSecenekleri_;
    QString markaId_;
    QString markaNotu_;
    int markaSirasi_ = 0;
    QHash<QString, QString> ozellikler_;
    QSet<QString> eksik_;
    QSet<QString> seciliGorseller_;
    // What the form was last filled with.
    QHash<QString, QString> ilkAlanlar_;
    QString ilkMarka_;
    QHash<QString, QString> ilkOzellikler_;
    QSet<QString> ilkGorseller_;
    QString kimlik_;
    QString sonucSatiri_;
    bool tekrar_ = false;

    QTimer *markaSaati_;
    QTimer *kategoriSaati_;
    QVBoxLayout *duzen_;
    QWidget *yukleniyorSatiri_;
    QLabel *yuklemeKutusu_;
    QWidget *kategoriBlogu_ = nullptr;
    QWidget *form_ = nullptr;
    QWidget *kategoriSecici_ = nullptr;
    QVBoxLayout *kategoriSonucDuzeni_ = nullptr;
    QLabel *kategoriNotEtiketi_ = nullptr;
    QLabel *gonderiliyorSatiri_;
    QLabel *sonucKutusu_;
    QWidget *kaydedildiBaglantisi_;
    QHash<QString, QPointer<DpxGirdi>> girdiler_;
    QHash<QString, QPointer<QWidget>> ozellikCerceveleri_;
    QPointer<QLabel> onizleme_;
    QPointer<QLabel> markaNotEtiketi_;
    QPointer<DpxSecici<QString>> markaKutusu_;
    QPointer<QLabel> gorselBasligi_;
    QList<QPointer<QWidget>> gorselKutulari_;
};

} // namespace tarvix
