#pragma once

// The one server client of the marketplace hub and what every hub caller shares with it: the
// request id of a write, the read-retry rule with its loop, the refresh counters.

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/okuma_tekrari.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;
class PzmHata;
struct HttpYanit;
struct MusteriGecmisi;
struct PzmAnaOzet;
struct PzmCekimSonucu;
struct PzmDetayPaketi;
struct PzmFaturaOnizleme;
struct PzmFaturaSonucu;
struct PzmIslemeAlSonucu;
struct PzmKalemGuncellemeSonucu;
struct PzmOperasyon;
struct PzmOrtakEtiket;
struct PzmOzetSorgusu;
struct PzmSiparisDetayi;
struct PzmSiparisEki;
struct PzmSiparisListesi;
struct PzmSiparisOzeti;
struct PzmSiparisSorgusu;
struct PzmSoruCevabi;
struct PzmSoruDetayi;
struct PzmSoruSayfasi;
struct PzmSoruSorgusu;
struct PzmUrunSatis;
struct PzmUrunSayfasi;
struct PzmYetenekler;

// A new request id of a hub write: "pzm-", the time in milliseconds in base 36, "-" and 12
// base-36 characters from the system's secure generator. Made once per user action and sent again
// when the same action is repeated; it travels in "X-Istek-Kimligi" only.
QString pzmIstekKimligi();

// The hub client (per session, pzmIstemciProvider) over the module transport. Reads are GET with a
// 30 s answer limit; writes POST with "X-Istek-Kimligi" when an id is given, never repeated by the
// client. Every failure is a PzmHata; a 403 from any path but the registry reaches the refusal hook
// before it is thrown. A channel key that is not ^[a-z0-9_-]{1,32}$ is refused before any request;
// order numbers go into paths through parca, numeric ids as integers.
class PzmIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kOkumaSuresi{30000};
    static constexpr std::chrono::milliseconds kYazmaSuresi{60000};
    static inline const QString kYetenekYolu = QStringLiteral("/pazaryeri/yetenekler");

    using Sorgu = QList<std::pair<QString, QString>>;
    // Told of a 403 on any path but the registry's; what it throws is swallowed.
    using YetkiReddiBildir = std::function<void(const PzmHata &hata)>;
    using IzinKaynagi = std::function<PzmIzinler()>;

    explicit PzmIstemci(Kapsayici &kapsayici);
    PzmIstemci(HttpClient &istemci, YetkiReddiBildir yetkiReddi, IzinKaynagi izinler = {});

    // The session's rights the records fall back on.
    PzmIzinler izinler() const;

    // A text trimmed and percent-encoded as one path component.
    static QString parca(const QString &metin);
    // The answer limit of İşleme Al: 60 s + 3 s per order, at most 330 s.
    static std::chrono::seconds islemeAlSuresi(qsizetype adet);
    static bool kanalGecerli(const QString &kanal);

    // One request id per content of a window: the same content keeps the id (so the server
    // recognises a repetition), changed content gets a new one.
    class Kimlik {
    public:
        Kimlik();
        const QString &kimlik() const { return kimlik_; }
        QString icin(const QString &icerik);
        void yenile();

    private:
        QString kimlik_;
        std::optional<QString> icerik_;
    };

    // Transport.
    QCoro::Task<Json> _getir(QString yol, Sorgu sorgu = {}) const;
    // zaman: the answer limit when a read may take longer than kOkumaSuresi.
    QCoro::Task<Json> _getirZarf(QString yol, Sorgu sorgu = {},
                                 std::optional<std::chrono::milliseconds> zaman = std::nullopt) const;
    // The raw answer, whatever its status; a transport failure throws (through _bildir).
    QCoro::Task<HttpYanit> _post(QString yol, std::optional<Json> veri, QString istekKimligi,
                                 std::optional<std::chrono::milliseconds> zaman = std::nullopt,
                                 bool yazma = true) const;
    // A multipart upload, otherwise as _post.
    QCoro::Task<HttpYanit> _postCokParca(QString yol, HttpCokParca form, QString istekKimligi,
                                         std::optional<std::chrono::milliseconds> zaman, bool yazma) const;
    QCoro::Task<HttpYanit> _postGovde(QString yol, HttpGovde govde, QString istekKimligi,
                                      std::optional<std::chrono::milliseconds> zaman, bool yazma) const;
    // The accepted envelope, or the refusal thrown.
    Json _zarf(const QString &yol, const HttpYanit &yanit, bool yazma = false) const;
    QCoro::Task<Json> _yazZarf(QString yol, std::optional<Json> veri, QString istekKimligi = {},
                               bool yazma = true,
                               std::optional<std::chrono::milliseconds> zaman = std::nullopt) const;
    const PzmHata &_bildir(const QString &yol, const PzmHata &hata) const;
    // A summary read: the answer's "data" object, or its body; a failing status is a failure even
    // when its body lacks "success", so no zeros are shown as figures. guvenliMesaj: a server
    // message unfit to show gives way to the plain text.
    QCoro::Task<Json> _ozetGetir(QString yol, Sorgu sorgu, bool guvenliMesaj) const;

    // The channel registry, the operations summary and the orders.
    QCoro::Task<PzmYetenekler> yetenekler() const;
    QCoro::Task<PzmOperasyon> operasyon(QString kanal) const;
    QCoro::Task<PzmSiparisListesi> siparisler(QString kanal, PzmSiparisSorgusu sorgu, int sayfa,
                                              QDate bugun) const;
    QCoro::Task<PzmSiparisEki> siparisEki(QString kanal, QString no) const;
    QCoro::Task<PzmSiparisDetayi> siparisDetayi(QString kanal, QString no) const;
    QCoro::Task<PzmDetayPaketi> detayPaketi(QString kanal, QString no) const;
    QCoro::Task<MusteriGecmisi> musteriGecmisi(QString kanal, QString no) const;
    QCoro::Task<PzmFaturaOnizleme> faturaOnizleme(QString kanal, QString no) const;
    // Only a 200 with an object body is a result (which may say success false).
    QCoro::Task<PzmFaturaSonucu> faturaKes(QString kanal, QString no, QString istekKimligi) const;
    // Asked again harmlessly: its failures are a read's.
    QCoro::Task<PzmOrtakEtiket> ortakEtiket(QString kanal, QString no) const;
    QCoro::Task<PzmKalemGuncellemeSonucu> kalemGuncelle(QString kanal, qint64 kalemId,
                                                        std::optional<double> hizmet, QString istekKimligi,
                                                        std::optional<double> kargo = {},
                                                        std::optional<double> maliyet = {}) const;
    QCoro::Task<PzmCekimSonucu> siparisCek(QString kanal, QString istekKimligi) const;
    QCoro::Task<PzmIslemeAlSonucu> islemeAl(QString kanal, QList<QString> nolar, QString istekKimligi) const;
    // Questions, products and product sales.
    QCoro::Task<PzmSoruSayfasi> sorular(QString kanal, PzmSoruSorgusu sorgu) const;
    QCoro::Task<PzmSoruDetayi> soru(QString kanal, qint64 id) const;
    QCoro::Task<PzmSoruCevabi> soruCevapla(QString kanal, qint64 id, QString cevap, bool ai,
                                           QString istekKimligi) const;
    QCoro::Task<QString> soruAiTaslak(QString kanal, qint64 id) const;
    QCoro::Task<QString> soruSenkron(QString kanal, int gun) const;
    QCoro::Task<PzmUrunSayfasi> urunler(QString kanal, QString q, int sayfa) const;
    QCoro::Task<PzmUrunSatis> urunSatis(QString kanal, QString ay, QString q, QString siparisNo) const;
    // The channel home's summary of a month (YYYY-MM), read once: only an answer under 400 whose
    // object body does not say "success" false is a summary, else its "message" or "Özet alınamadı.".
    QCoro::Task<PzmAnaOzet> anaOzet(QString kanal, QString ay) const;
    // The orders tab's month summary, read once by the same rule (pzm_sip_ozet.cpp).
    QCoro::Task<PzmSiparisOzeti> siparisOzeti(PzmOzetSorgusu sorgu) const;

private:
    ModulAktarim aktarim_;
    YetkiReddiBildir yetkiReddi_;
    IzinKaynagi izinler_;
};

PzmIstemci &pzmIstemciProvider(Kapsayici &kapsayici);

// The hub's refresh counter: F5, a successful pull and the end of İşleme Al step it; every cached
// hub read reloads.
class PzmTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit PzmTazeleme(Kapsayici &) {}
    PzmTazeleme() = default;
};

// The registry's refresh counter, per session (so it starts at 0 for every user and company). A
// refused right steps it at most once per 5 s (kapiReddi).
class PzmYetenekTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    using Saat = std::function<qint64()>; // milliseconds since the epoch

    explicit PzmYetenekTazeleme(Kapsayici &) {}
    PzmYetenekTazeleme() = default;

    void kapiReddi();
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }

private:
    std::optional<qint64> sonRet_;
    Saat saat_;
};

PzmTazeleme &pzmTazelemeProvider(Kapsayici &kapsayici);
PzmYetenekTazeleme &pzmYetenekTazelemeProvider(Kapsayici &kapsayici);

// Steps the hub counter, and the registry's too when yetenekler.
void pzmTazele(Kapsayici &kapsayici, bool yetenekler = false);

// The wait before the next attempt of a read (deneme counts failures from 0), or none: at most
// three tries, 1 s then 2 s; never after a programming fault, for a status below 500 or 501, a
// cancelled or unreadable answer, an open write, or a channel key refused before sending.
std::optional<std::chrono::milliseconds> pzmYenidenDene(int deneme, std::exception_ptr hata);

using PzmBekleme = OkumaBekleme;
QCoro::Task<> pzmTekrarBekle(std::chrono::milliseconds sure);

// Runs a read, retrying it by pzmYenidenDene; the last failure is rethrown unchanged.
template <typename T>
QCoro::Task<T> pzmOkumaTekrarli(std::function<QCoro::Task<T>()> islem, PzmBekleme bekle = pzmTekrarBekle) {
    return okumaTekrarli<T>(std::move(islem), pzmYenidenDene, std::move(bekle));
}

} // namespace tarvix
