#pragma once

#include "app/ekranlar/fatura/fat_uc.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/okuma_tekrari.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class HttpIptal;
class Kapsayici;
struct FatCariAday;
struct FatCariBagSonucu;
struct FatDetay;
struct FatDosya;
struct FatIrsaliyeSayfasi;
struct FatKategoriSonucu;
struct FatKontor;
struct FatKuyrukDetay;
struct FatKuyrukIslemSonucu;
struct FatKuyrukSayac;
struct FatKuyrukSayfa;
struct FatNotSonucu;
struct FatOnaylarim;
struct FatOzet;
struct FatSayfa;
struct FatSecenekler;
struct FatSilSonucu;
class FatListeSorgusu;

// A new request id of an invoice write: "fat-", the time in milliseconds in base 36, "-" and 12
// base-36 characters from the system's secure generator. It travels in "X-Istek-Kimligi" only.
QString fatIstekKimligi();

// The one server client of the invoice module (per session, fatIstemciProvider), over the module
// transport. Reads go through
// getir (GET, 30 s), writes through yaz (POST with "X-Istek-Kimligi", 60 s, never repeated by the
// client), files through indir (90 s, raw bytes). Every failure is a FatHata; a refused reply is
// reported before it is thrown, so a 403 reaches the refused-rights set whichever operation met
// it. The operations themselves are in fat_istemci_islemler.cpp.
class FatIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kOkumaSuresi{30000};
    static constexpr std::chrono::milliseconds kYazmaSuresi{60000};
    static constexpr std::chrono::milliseconds kIndirmeSuresi{90000};

    using Sorgu = QList<std::pair<QString, QString>>;
    // Told of every refused right: the request's path and the right's key.
    using ReddiBildir = std::function<void(const QString &yol, const QString &anahtar)>;

    // One request id per content of a dialog: the same content keeps the id (the server then
    // recognises a repetition), changed content gets a new one.
    class Kimlik {
    public:
        Kimlik();
        const QString &kimlik() const { return kimlik_; }
        const std::optional<QString> &secili() const { return secili_; }
        QString icin(const QString &anahtar);
        void yenile();

    private:
        QString kimlik_;
        std::optional<QString> secili_;
    };

    explicit FatIstemci(Kapsayici &kapsayici);
    FatIstemci(HttpClient &istemci, ReddiBildir reddiBildir);

    // How long a write waits for its answer (tests shorten it to meet a late answer).
    void yazmaSuresiAyarla(std::chrono::milliseconds sure) { yazmaSuresi_ = sure; }

    // The server is known to serve the newer endpoints.
    bool f1Canli() const { return *f1Canli_; }
    void f1CanliAyarla(bool deger) { *f1Canli_ = deger; }

    // The right key a request needs.
    static QString yetenekIcin(const QString &yol, const QString &yontem);

    // The reply's "data" object. A thrown iptal ends it as cancelled.
    QCoro::Task<Json> getir(QString yol, Sorgu sorgu = {}, FatUc uc = FatUc::yeni,
                            std::shared_ptr<HttpIptal> iptal = {});
    // The reply's "data" object with "_mesaj" (the server's message when data has none).
    QCoro::Task<Json> yaz(QString yol, Json govde, QString kimlik);
    // The same, answered with its "_mesaj" alone.
    QCoro::Task<QString> mesajliYaz(QString yol, Json govde, QString kimlik);
    // A file: POST with govde when given, else GET with sorgu. A thrown iptal ends it as cancelled.
    QCoro::Task<FatDosya> indir(QString yol, std::optional<Json> govde = std::nullopt, Sorgu sorgu = {},
                                std::shared_ptr<HttpIptal> iptal = {});

    // Reads.
    // bugun: the day the query's period counts from (a list reads it once for all its pages).
    QCoro::Task<FatSayfa> liste(FatListeSorgusu sorgu, int limit, bool ekler = true, int sayfa = 1,
                                std::shared_ptr<HttpIptal> iptal = {}, QDate bugun = QDate::currentDate());
    QCoro::Task<FatDetay> detay(qint64 id);
    QCoro::Task<FatOzet> ozet();
    QCoro::Task<FatSecenekler> secenekler();
    QCoro::Task<FatKontor> kontor(bool tazele = false);
    QCoro::Task<QList<FatCariAday>> cariAra(QString q);
    QCoro::Task<FatIrsaliyeSayfasi> irsaliye(int sayfa, QString yon);
    QCoro::Task<FatKuyrukSayfa> kuyruk(QString durum, int sayfa);
    QCoro::Task<FatKuyrukDetay> kuyrukDetay(qint64 id);
    QCoro::Task<FatKuyrukSayac> kuyrukSayac();
    QCoro::Task<qint64> onaySayac();
    QCoro::Task<FatOnaylarim> onaylarim();
    // Downloads.
    QCoro::Task<FatDosya> belge(qint64 id, QString format, std::shared_ptr<HttpIptal> iptal = {});
    QCoro::Task<FatDosya> topluIndir(QList<qint64> idler, QString format,
                                     std::shared_ptr<HttpIptal> iptal = {});
    QCoro::Task<FatDosya> donemIndir(int ay, QString format, int yil, QString yon,
                                     std::shared_ptr<HttpIptal> iptal = {});
    // Writes, each with its request id.
    // islem: "iptal", "dene", "gonder" or "taslak"; anything else throws std::invalid_argument
    // naming "islem" before any request.
    QCoro::Task<FatKuyrukIslemSonucu> kuyrukIslem(qint64 id, QString islem, QString kimlik,
                                                  QString neden = {});
    QCoro::Task<QString> onayla(qint64 id, bool gibOnay, QString kimlik);
    QCoro::Task<QString> reddet(qint64 id, QString neden, bool gibRed, QString kimlik);
    QCoro::Task<FatNotSonucu> notKaydet(qint64 id, QString notlar, QString kimlik, QString surum = {});
    QCoro::Task<FatKategoriSonucu> kategoriAta(qint64 id, QString stokTipi, QString kimlik);
    QCoro::Task<FatCariBagSonucu> cariBagla(qint64 id, qint64 cariId, QString kimlik);
    QCoro::Task<FatCariBagSonucu> cariEkleBagla(qint64 id, QString kimlik, QString unvan, QString vkn);
    QCoro::Task<FatSilSonucu> sil(qint64 id, QString kimlik);
    QCoro::Task<FatSilSonucu> topluSil(QList<qint64> idler, QString kimlik);

private:
    // Shared with the requests under way: a reply that lands after the client went writes here.
    std::shared_ptr<bool> f1Canli_ = std::make_shared<bool>(false);
    ModulAktarim aktarim_;
    std::chrono::milliseconds yazmaSuresi_ = kYazmaSuresi;
};

FatIstemci &fatIstemciProvider(Kapsayici &kapsayici);

// The invoice reads' refresh counter: F5 and every successful write step it.
class FatTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit FatTazeleme(Kapsayici &) {}
    FatTazeleme() = default;
};

// The options' refresh counter. A refused right steps it at most once per 5 s (kapiReddi), so the
// options, whose rights block decides what the screens offer, are read again. Per session: it
// starts at 0 for every user.
class FatSecenekTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    using Saat = std::function<qint64()>; // milliseconds since the epoch

    explicit FatSecenekTazeleme(Kapsayici &) {}
    FatSecenekTazeleme() = default;

    std::optional<qint64> sonRet() const { return sonRet_; }
    void kapiReddi();
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }

private:
    std::optional<qint64> sonRet_;
    Saat saat_;
};

FatTazeleme &fatTazelemeProvider(Kapsayici &kapsayici);
FatSecenekTazeleme &fatSecenekTazelemeProvider(Kapsayici &kapsayici);

// Steps the invoice counter, and the options' one too when secenekler.
void fatTazele(Kapsayici &kapsayici, bool secenekler = false);
// A callback that steps the invoice counter; harmless once the session has gone.
std::function<void()> fatTazeleyici(Kapsayici &kapsayici);

// The retry rule of the invoice reads: the wait before the next attempt (deneme counts from 0),
// or none.
std::optional<std::chrono::milliseconds> fatYenidenDene(int deneme, std::exception_ptr hata);

// How a retry waits; tests hand their own.
using FatBekleme = OkumaBekleme;
QCoro::Task<> fatTekrarBekle(std::chrono::milliseconds sure);

// Runs a read, retrying it by fatYenidenDene; the last failure is rethrown unchanged.
template <typename T>
QCoro::Task<T> fatOkumaTekrarli(std::function<QCoro::Task<T>()> eylem, FatBekleme bekle = fatTekrarBekle) {
    return okumaTekrarli<T>(std::move(eylem), fatYenidenDene, std::move(bekle));
}

} // namespace tarvix
