#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/ekranlar/personel/personel_kisi.h"
#include "app/ekranlar/personel/personel_listeler.h"
#include "app/ekranlar/personel/personel_sorgulari.h"
#include "app/ekranlar/personel/personel_depo_zimmeti.h"
#include "app/ekranlar/personel/personel_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;
class YetkiReddi;

// A person saved: the person's id and the message to show.
struct PersonelKaydiSonucu {
    qint64 id = 0;
    QString mesaj;
};

// A staff record saved: the record as the server answered it and the message to show.
struct KayitKaydiSonucu {
    KayitSatiri kayit;
    QString mesaj;
};

// A record's status changed: the cash movement the server wrote, the reversing movement of a
// cancelled payout, and the message to show.
struct DurumSonucu {
    std::optional<qint64> nakitHareketId;
    std::optional<qint64> tersHareketId;
    QString mesaj;
};

// One staff write as it goes: its path, its body (the request id goes beside it) and the message
// shown when the server's own is not safe to show.
struct PrYazim {
    QString yol;
    Json govde;
    QString mesaj;
};

// The staff module's client over the module transport, under "/personel/…". Every failure is
// thrown as PersonelHata; a refused right is noted in the session's refused set. Every write
// carries the request id its caller hands it in "X-Istek-Kimligi" (the caller keeps it while the
// same input is sent again and takes a new one for a changed input); nothing is sent twice here.
class PersonelIstemci {
public:
    static constexpr bool kOturumaAit = true;
    using Sorgu = QList<std::pair<QString, QString>>;

    explicit PersonelIstemci(Kapsayici &kapsayici);
    explicit PersonelIstemci(HttpClient &client, YetkiReddi *ret = nullptr);

    // The core steps: a read and a write through the envelope check, and the envelope's parts.
    QCoro::Task<Json> _al(QString yol, Sorgu sorgu = {});
    QCoro::Task<Json> _gonder(QString yol, Json govde, QString kimlik);
    // The accepted envelope of an answer; throws PersonelHata for any other.
    Json _zarf(const HttpYanit &yanit, bool yazma) const;
    static Json _veri(const Json &zarf);
    // "data"."item" when that is an object, else "data".
    static Json _oge(const Json &zarf);
    // The trimmed "message" when ModulHatasi::guvenli (300) accepts it, else the default.
    static QString _mesaj(const Json &zarf, const QString &varsayilan);

    QCoro::Task<PersonelSecenekleri> secenekler();
    QCoro::Task<DepartmanListesi> departmanlar();
    // The finance accounts of the account module's form options; none when the user may not use
    // accounts.
    QCoro::Task<QList<OdemeHesabi>> cariHesaplari();

    QCoro::Task<PersonelKaydiSonucu> personelKaydet(std::optional<qint64> id, Json govde, QString kimlik);
    QCoro::Task<KayitKaydiSonucu> kayitKaydet(std::optional<qint64> id, Json govde, QString kimlik);
    // No "odeme_hesap_id" key goes without an account.
    QCoro::Task<DurumSonucu> kayitDurum(qint64 id, QString hedef, QString not_, std::optional<qint64> hesapId,
                                        QString kimlik);
    QCoro::Task<QString> departmanKaydet(std::optional<qint64> id, QString ad,
                                         std::optional<qint64> yoneticiId, QString kimlik);
    QCoro::Task<QString> departmanSil(qint64 id, QString kimlik);
    QCoro::Task<QString> pozisyonSil(qint64 id, QString kimlik);
    QCoro::Task<QString> cihazKaydet(std::optional<qint64> id, Json govde, QString kimlik);

    // The organisation and status writes as they go, for the write flow that keeps their request ids.
    static PrYazim departmanYazimi(std::optional<qint64> id, const QString &ad,
                                   std::optional<qint64> yoneticiId);
    static PrYazim departmanSilmesi(qint64 id);
    static PrYazim pozisyonYazimi(std::optional<qint64> id, const QString &ad, const QString &aciklama,
                                  std::optional<qint64> departmanId);
    static PrYazim pozisyonSilmesi(qint64 id);
    // A person made active or passive.
    static PrYazim personelDurumu(qint64 id, bool aktif);
    // A device added (no id) or edited, and a device removed.
    static PrYazim cihazYazimi(std::optional<qint64> id, Json govde);
    static PrYazim cihazSilmesi(qint64 id);
    // A record moved to another status, with the trimmed note (and the payout's account).
    static PrYazim kayitDurumu(qint64 id, const QString &hedef, const QString &not_,
                               std::optional<qint64> hesapId = std::nullopt);
    // A record saved (none: a new one), and a record removed.
    static PrYazim kayitYazimi(std::optional<qint64> id, Json govde);
    static PrYazim kayitSilmesi(qint64 id);
    // A person saved (none: a new one), and what its accepted answer says.
    static PrYazim personelYazimi(std::optional<qint64> id, Json govde);
    static PersonelKaydiSonucu personelSonucu(const Json &zarf, std::optional<qint64> id);
    // Sends one of them under the id: the message to show.
    QCoro::Task<QString> yazimGonder(PrYazim yazim, QString kimlik);

    QCoro::Task<PanelOzeti> ozet();
    QCoro::Task<PersonelListesi> personeller(PersonelSorgusu sorgu);
    QCoro::Task<PersonelKarti> personel(qint64 id);
    QCoro::Task<PersonelZimmetListesi> personelZimmet(qint64 id);
    QCoro::Task<QString> personelDurum(qint64 id, bool aktif, QString kimlik);
    QCoro::Task<KayitListesi> kayitlar(PrKayitSorgusu sorgu);
    QCoro::Task<QString> kayitSil(qint64 id, QString kimlik);
    // One record read back from its type's list (the person's pages, newest first): none when the
    // server no longer lists it.
    QCoro::Task<std::optional<KayitSatiri>> kayitOku(QString tur, std::optional<qint64> personelId,
                                                     qint64 id);
    QCoro::Task<QList<TakvimOlayi>> takvim(TakvimSorgusu sorgu);
    QCoro::Task<ZimmetOzeti> zimmetOzeti(QString q, bool tumu);
    // Every position for a department below 1.
    QCoro::Task<PozisyonListesi> pozisyonlar(qint64 departmanId);
    QCoro::Task<QString> pozisyonKaydet(std::optional<qint64> id, QString ad, QString aciklama,
                                        std::optional<qint64> departmanId, QString kimlik);
    QCoro::Task<CihazListesi> cihazlar();
    // The warehouse's per-person asset page, read here for a server without the staff one.
    QCoro::Task<DepoZimmetSayfasi> depoZimmeti(QString durum, QString q);
    QCoro::Task<QString> cihazSil(qint64 id, QString kimlik);

    // The right a request needs, for the session's refused set.
    static QString yetenekIcin(const QString &yol, const QByteArray &yontem);

private:
    ModulAktarim aktarim_;
};

// The staff refresh counter: each step reloads every staff read.
class PersonelTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit PersonelTazeleme(Kapsayici &) {}
    PersonelTazeleme() = default;
};

PersonelIstemci &personelIstemciProvider(Kapsayici &kapsayici);
PersonelTazeleme &personelTazelemeProvider(Kapsayici &kapsayici);
// Reload every staff read of the session.
void prTazele(Kapsayici &kapsayici);

} // namespace tarvix
