#pragma once

// The idefix shipment's operations without a window: each form's checks in their order, the body
// it sends after "siparis_no", its confirmation text, and the detail window's logic (the detail
// read as a whole list on the paged list, whose numbered loads and one action lock it takes; the
// reason and profile caches, one write with its outcome).

#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <variant>

namespace tarvix {

class Kapsayici;

// What a form holds: its texts by element key, the ticked item ids, the chosen reason or profile.
struct IdefixFormGirdisi {
    QHash<QString, QString> metinler;
    QSet<QString> kalemler;
    std::optional<qint64> secim;

    QString metin(const QString &anahtar) const { return metinler.value(anahtar).trimmed(); }
};

// A form's operation: its name on the server, the form's title, button and width.
struct IdefixIslem {
    QString ad;
    QString baslik;
    QString dugme;
    int genislik = 560;
    QString basari;
    QString onayBaslik;
    bool tehlike = false;
};

// The six forms ("kargo-bildir", "alternatif-kargo", "teslim-edildi", "desi-koli", "bol",
// "tedarik-edilemedi"); nullptr for another name.
const IdefixIslem *idefixIslem(const QString &ad);

// The keys after "siparis_no", or the first failed check's text.
std::variant<Json, QString> idefixGovde(const QString &islem, const IdefixFormGirdisi &girdi);
// The confirmation's text for a form that passed its checks.
QString idefixOnayMetni(const QString &islem, const IdefixFormGirdisi &girdi);
// The item picker's second line: barcode (else stock code), price, variant, status, "#id".
QString idefixKalemAltSatiri(const Json &kalem);
// The profiles the alternative form offers, whether the warning shows, and the one chosen at the
// start (when exactly one is offered).
struct IdefixProfilSecimi {
    QList<Json> profiller;
    bool uyari = false;
    std::optional<qint64> baslangic;
};
IdefixProfilSecimi idefixProfilSecimi(const QList<Json> &hepsi);
QString idefixProfilEtiketi(const Json &profil);
// The web panel's page of the shipment: "/idefix/siparisler?arama=" + the number, with the month
// and year of an order date that begins with YYYY-MM.
QString idefixPanelYolu(const QString &no, const QString &siparisTarihi);
QString idefixEtiketYolu(const QString &no);
// Only the boolean true counts.
bool idefixBayrak(const Json &harita, const char *anahtar);

class IdefixSiparisDenetleyici : public KanalListesi {
    Q_OBJECT
public:
    static inline const QString kOneri = QStringLiteral("\"Yenile\" ile sevkiyatın durumunu kontrol edin");

    // degisim: told after every write that succeeded or stayed open (the list reloads).
    IdefixSiparisDenetleyici(Kapsayici &oturum, QString no, std::function<void()> degisim,
                             QObject *ust = nullptr);
    IdefixSiparisDenetleyici(HttpClient &client, QString no, std::function<void()> degisim,
                             QObject *ust = nullptr);

    const QString &no() const { return no_; }
    // The detail last read, kept under a failing read; the failure's text, none while it reads.
    const std::optional<Json> &veri() const { return sonSayfa(); }
    std::optional<QString> hata() const { return kanalListeHatasi(*this); }
    // Whether "yetki"."islem" is true.
    bool islemYetkisi() const;

    // One action at a time under the lock (kilitAl, kilidiBirak).
    QCoro::Task<> yukle();

    // One write under the id of its input: the outcome and the text to show (the server's
    // message or the success text; the refusal; the open outcome's advice). After a success or an
    // open outcome the detail is read again.
    QCoro::Task<KanalYazimSonucu> gonder(QString islem, Json anahtarlar, QString basariMetni);
    // "yenile": its failure is shown as a failure, never as open.
    QCoro::Task<KanalYazimSonucu> yenile();
    // The cached lists; a failure throws (nothing cached).
    QCoro::Task<QList<Json>> sebepler();
    QCoro::Task<QList<Json>> profiller();

private:
    QCoro::Task<QList<Json>> liste(QString yol, const char *anahtar, std::optional<QList<Json>> *onbellek);
    KanalIstemci istemci_;
    QString no_;
    std::function<void()> degisim_;
    std::optional<QList<Json>> sebepler_, profiller_;
    QHash<QString, KanalKimligi> kimlikler_;
};

} // namespace tarvix
