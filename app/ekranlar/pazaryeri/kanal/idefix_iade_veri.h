#pragma once

// What the idefix returns tab and its two windows read and send, without a window: the returns
// and their rows read leniently, the pill colour and the actions a row offers, each write's path,
// body, confirmation and advice, the cause line of an open outcome, and the rejection window's
// checks and body.

#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

// One returned item; every row action acts on one row.
struct IdfIadeSatiri {
    QString satirId, durum, durumEtiket, baslik, barkod, gorselUrl;
    std::optional<double> tutar;
    QString musteriSebep, saticiSebep, platformSebep, musteriNot, redTalepNot;
    bool tartismali = false, stokEsli = false;
    QString otomatikOnayTarih, stogaEklendiAt;
    static IdfIadeSatiri fromJson(const Json &j);
};

// One claim at idefix with its returned items.
struct IdfIade {
    QString orderNumber, claimId, musteriAd, iadeTarih;
    QString kargoFirma, kargoTakipNo, kargoTakipUrl, kargoKey;
    QList<IdfIadeSatiri> kalemler;
    static IdfIade fromJson(const Json &j);
};

// The pill colour of a row's state; any other code is slate.
quint32 idfIadeDurumRengi(const QString &durum);

// The row's actions, by its state: only with the right, and "depo" only until the item went back
// to stock.
enum class IdfIadeEylem { teslim, onayla, red, depo };
QList<IdfIadeEylem> idfIadeEylemleri(const IdfIadeSatiri &s, bool yazabilir);
// The element key of a row's action ("ia-teslim-" + row id …).
QString idfIadeEylemAnahtari(IdfIadeEylem e, const QString &satirId);

// The filter values of the query and their labels, "Tümü" first (no "filtre" is sent).
QList<std::pair<QString, QString>> idfIadeFiltreleri();

// One write of the returns: its path, body, confirmation, failure title and answer limit; the
// advice shown under the cause of an open outcome; the key of the thing it changes on the
// uncertain-write flow (empty: a plain write under its request id).
struct IdfIadeYazimi {
    IdfYazim yazim;
    QString oneri;
};
inline const QString kIdfIadeOneri = QStringLiteral(
    "İşlem idefix'e ulaşmış olabilir. Tekrar denemeyin; önce \"İadeleri Senkronla\" ile durumu yenileyin.");
IdfIadeYazimi idfTeslimYazimi(const IdfIadeSatiri &s);
IdfIadeYazimi idfOnaylaYazimi(const IdfIadeSatiri &s);
IdfIadeYazimi idfDepoYazimi(const IdfIadeSatiri &s);
IdfIadeYazimi idfIadeSenkronYazimi();
// Whether a list read after a row write shows it carried out: every row it named found and past
// that step ("teslim-alindi": no longer ready or on the way; "onayla": approved; "depoya-al": back
// in stock). False for any other write, or when a row is not in the list.
bool idfIadeYazimiYapildi(const QString &yol, const Json &govde, const QList<IdfIade> &iadeler);

// The cause line of an open outcome: the error's message without "Lütfen tekrar deneyin.", or
// "Sunucu yanıtı okunamadı." for anything but an API error.
QString idfIadeBelirsizNeden(const std::exception_ptr &hata);

// The rejection window's input, its checks (first failure wins; empty when it may go) and body.
struct IdfRedGirdisi {
    QString satirId;
    std::optional<qint64> sebepId;
    QString aciklama, gorseller;
};
inline constexpr int kIdfRedGorselEnFazla = 10;
inline constexpr int kIdfRedGorselUzunluk = 2048;
// The typed addresses, split at line breaks, blanks and commas.
QStringList idfRedGorselleri(const QString &metin);
// Only https, at most 2,048 characters, no user name or password, nothing blank.
bool idfRedGorselGecerli(const QString &adres);
QString idfRedDenetle(const IdfRedGirdisi &g);
IdfIadeYazimi idfRedYazimi(const IdfRedGirdisi &g);
// A reason's id: a number or numeric text, anything else 0.
qint64 idfIadeSebepId(const Json &v);

// The creation window: a shipment's information, its items and cargo profiles.
struct IdfOlusturKalemi {
    QString id, baslik, barkod, sku, ozellik, durum;
    double fiyat = 0;
    bool iadede = false;
};
struct IdfKargoProfili {
    qint64 id = 0;
    QString ad, firmaAd;
    bool iade = false;
};
struct IdfOlusturBilgi {
    bool acilabilir = false;
    QString neden, orderNumber, siparisNo, musteri, durum;
    QList<IdfOlusturKalemi> kalemler;
    QList<IdfKargoProfili> profiller;
    qint64 kargoProfilId = 0;
    static IdfOlusturBilgi fromJson(const Json &j);
};
// The item's second line: code, price, variant and state, id, and whether it is in a return.
QString idfOlusturKalemAlti(const IdfOlusturKalemi &k);
// The profiles offered for returns, or all when none is marked for them.
QList<IdfKargoProfili> idfIadeProfilleri(const IdfOlusturBilgi &b);
QString idfProfilAdi(const IdfKargoProfili &p);
// The preselected profile: the information's own when it is offered, else none.
std::optional<qint64> idfOnsecilenProfil(const IdfOlusturBilgi &b);
// A request reason's label: its name, with the kind in parentheses unless it is the customer's.
QString idfTalepSebepAdi(const QString &ad, const QString &tip);
// Ticks in the order given; an item already in a return never changes.
void idfKalemIsaretle(QStringList &secili, const IdfOlusturKalemi &k, bool isaretli);

struct IdfOlusturGirdisi {
    std::optional<IdfOlusturBilgi> bilgi;
    QStringList kalemler;
    std::optional<qint64> sebepId, profilId;
    QString not_;
};
QString idfOlusturDenetle(const IdfOlusturGirdisi &g);
IdfIadeYazimi idfOlusturYazimi(const IdfOlusturGirdisi &g);

} // namespace tarvix
