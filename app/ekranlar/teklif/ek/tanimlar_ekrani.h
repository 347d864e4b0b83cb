#pragma once

// The quote definitions, one section a screen: "/teklif/odeme_plani" the text templates by kind
// ("tab" the kind shown first), "/teklif/banka_bilgileri" the bank accounts of a quote's IBAN
// block. Each section reads its one list (an overtaken read changes nothing, a failed reload keeps
// the rows under the strip), deletes after a confirmation and opens its window for a new or an
// edited row; a new row is a create on the module's uncertain-write flow, so saving the same
// input again after a lost answer makes it once. The write right is the list's "ayar_yetkisi".

#include "app/ekranlar/teklif/ek/tkl_tanim.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class DpxTablo;
class Kapsayici;
class SzAkis;
class SzCerceve;

enum class TeklifTanimBolumu { tanimlar, banka, baslik };

class TeklifTanimlarEkrani final : public QWidget {
    Q_OBJECT
public:
    TeklifTanimlarEkrani(Kapsayici &oturum, TeklifTanimBolumu bolum, std::optional<QString> tab,
                         QWidget *ust = nullptr);

    // The list path of a section.
    static QString listeYolu(TeklifTanimBolumu bolum);
    // The screen's identity: "teklif-tanimlar-<tab>", "teklif-banka", "teklif-banner".
    static QString kimlikAnahtari(TeklifTanimBolumu bolum, const std::optional<QString> &tab);

    TeklifTanimBolumu bolum() const { return bolum_; }
    SzAkis *akis() const { return akis_; }
    SzCerceve *cerceve() const { return cerceve_; }
    bool yazabilir() const;
    // The kind key chosen (it stays when the reply has no such kind) and the kind shown.
    const QString &tur() const { return tur_; }
    tanim::Tur gosterilenTur() const;
    void turSec(const QString &tur);
    // The rows of the section as the last reply holds them.
    QList<Json> kayitlar() const;
    // The table of the text templates, once shown.
    DpxTablo *tablo() const { return tablo_; }

    QCoro::Task<> pencere(std::optional<Json> kayit);
    QCoro::Task<> sil(Json kayit);
    // A header template made the default, at once.
    QCoro::Task<> varsayilanYap(Json kayit);

private:
    void ciz();
    void kartKur();
    QWidget *tanimKarti();
    QWidget *bankaKarti();
    QWidget *sablonKarti();
    QWidget *kart(const Json &sablon, bool yazar, bool mesgul);
    QWidget *kartBasligi(const QString &baslik, const QString &yeniEtiketi, const QString &yeniAnahtari);

    Kapsayici &oturum_;
    TeklifTanimBolumu bolum_;
    QString tur_;
    SzAkis *akis_;
    SzCerceve *cerceve_;
    QWidget *icerik_ = nullptr;
    QWidget *kart_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    QString cizilen_;
};

} // namespace tarvix
