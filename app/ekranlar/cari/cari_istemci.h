#pragma once

#include "app/ekranlar/cari/cari_liste_veri.h"
#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/ekranlar/cari/cari_sekme_veri.h"
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/cari/cari_veri.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
struct HttpYanit;
class Kapsayici;

// A write's answer as it came, for the callers that judge a refusal themselves.
struct CariHamYanit {
    int kod = 0; // the status, 0 when none
    Json govde = Json::object();

    QString mesaj() const;
    Json veri() const;
    // Below 400 and "success" exactly true, or no "success" at all and at least 200.
    bool basarili() const;
};

// The answer of a movement write (entry, deletion, invoice paid).
struct HareketSonucu {
    QString mesaj{}; // the server's confirmation, empty when none
    QString uyari{}; // something the user must look at although the write was stored
    std::optional<CariBakiyeOzet> bakiyeOzet{};

    static HareketSonucu json(const Json &zarf);
};

// The answer of a classification delete: either a confirmation is needed first, or it is done.
struct SiniflandirmaSilmeSonucu {
    bool onayGerekli = false;
    qint64 kullanan = 0;   // accounts using it, when onayGerekli
    qint64 kaldirilan = 0; // accounts it was removed from, when deleted
};

// The accounts module's client over the module transport. Every operation fails only with
// CariHata; a 403 that refuses a right reports the right's key through redBildir, so the screens
// hide the matching actions for the rest of the sign-in. Every write carries a request id
// ("X-Istek-Kimligi"), the caller's flow's where it gives one, and none is sent twice here: an
// answer lost after sending is an uncertain CariHata.
class CariIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kUzunEkstreSuresi{60000};
    static constexpr std::chrono::milliseconds kMukellefSuresi{45000};
    static constexpr int kSekmeSayfaBoyutu = 20;

    using RedBildir = std::function<void(const QString &anahtar)>;
    using Sorgu = QList<std::pair<QString, QString>>;

    explicit CariIstemci(Kapsayici &kapsayici);
    CariIstemci(HttpClient &istemci, RedBildir redBildir);

    // The right a request needs: "customers.view", "customers.create", "customers.edit" or
    // "customers.delete".
    static QString yetenekIcin(const QString &yol, const QString &yontem, const Json *govde = nullptr);

    QCoro::Task<CariListe> liste(CariSorgusu sorgu);
    QCoro::Task<CariOzet> ozet();
    QCoro::Task<CariDetay> detay(qint64 id);
    QCoro::Task<CariSerit> serit(qint64 id);
    // The receive limit of a statement of that many rows: a minute above 500, else the default.
    static std::optional<std::chrono::milliseconds> ekstreSuresi(int limit);
    // limit is held within 1…5000; above 500 rows the server gets a minute to answer.
    QCoro::Task<CariEkstre> ekstre(qint64 id, int limit);
    // yon: "gelen", "giden", or empty for both.
    QCoro::Task<CariSayfa<CariFatura>> faturalar(qint64 id, int sayfa, QString yon);
    QCoro::Task<CariSayfa<CariTeklif>> teklifler(qint64 id, int sayfa);
    QCoro::Task<CariFormSecenekleri> formSecenekleri();
    QCoro::Task<SiniflandirmaListesi> siniflandirmalar();
    QCoro::Task<HareketSozlugu> hareketTurleri();
    QCoro::Task<SilmeEngelleri> silmeEngelleri(qint64 id);
    // Both go the write way although they store nothing: a lost answer is uncertain.
    QCoro::Task<Json> acikFaturaOzeti(QList<qint64> cariIdleri);
    QCoro::Task<Json> otomatikOdendiFirma();
    // Only the digits of the number are sent.
    QCoro::Task<MukellefBilgisi> mukellefSorgu(QString numara);

    // Writes: each one POST, never repeated (cari_istemci_yazma.cpp).
    // id none: a new account. kimlik: the request id the caller's uncertain-write flow holds
    // (empty: a new one for this send).
    QCoro::Task<CariDetay> kaydet(std::optional<qint64> id, Json govde, QString kimlik = {});
    // kimlik: the request id the caller's uncertain-write flow holds (empty: a new one).
    // None when the answer holds no account.
    QCoro::Task<std::optional<CariDetay>> tipDegistir(qint64 id, QString tip, QString kimlik = {});
    // The active state afterwards.
    QCoro::Task<bool> durumDegistir(qint64 id, QString kimlik = {});
    QCoro::Task<QString> pasifeAl(qint64 id, QString kimlik = {});
    QCoro::Task<QString> kaliciSil(qint64 id);
    // A movement moves money: the caller's uncertain-write flow gives its request id.
    QCoro::Task<HareketSonucu> hareketEkle(Json govde, QString kimlik = {});
    QCoro::Task<HareketSonucu> hareketSil(qint64 hareketId, QString kimlik = {});
    QCoro::Task<HareketSonucu> faturaOdendi(qint64 faturaId, QDate tarih);
    QCoro::Task<QString> acikFaturalariKapat(QList<qint64> cariIdleri, bool zorla);
    // mod: 0 the company default, 1 always, 2 never.
    QCoro::Task<QString> otomatikOdendi(QList<qint64> cariIdleri, int mod, bool gecmis);
    QCoro::Task<QString> otomatikOdendiFirmaKaydet(bool gecmis, bool gelen, bool giden);
    // kimlik: the create's request id, kept by the caller while the typed name is unchanged (empty:
    // a new one).
    QCoro::Task<SiniflandirmaSatiri> siniflandirmaEkle(int yuva, QString ad, QString kimlik = {});
    QCoro::Task<SiniflandirmaSatiri> siniflandirmaDuzenle(qint64 id, int yuva, QString ad);
    QCoro::Task<SiniflandirmaSilmeSonucu> siniflandirmaSil(qint64 id, bool onay = false);

protected:
    // The request layer: each returns the accepted envelope or throws CariHata. Every write goes
    // with a request id in "X-Istek-Kimligi": the one given, else a new one for this send.
    QCoro::Task<Json> getir(QString yol, Sorgu sorgu = {},
                            std::optional<std::chrono::milliseconds> zaman = std::nullopt);
    QCoro::Task<Json> yaz(QString yol, Json govde, Sorgu sorgu = {},
                          std::optional<std::chrono::milliseconds> zaman = std::nullopt, QString kimlik = {});
    // A non-object answer throws; any other answer comes back whatever its status (a 403 still
    // reports its right).
    QCoro::Task<CariHamYanit> yazHam(QString yol, Json govde);

    static Json veri(const Json &zarf);

private:
    ModulAktarim aktarim_;
};

CariIstemci &cariIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
