#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class DjHata;
class HttpClient;
class Kapsayici;
struct DjAiGorsel;
struct DjAiOnaySonucu;
struct DjAiTaslak;
struct DjCari;
struct DjDashboard;
struct DjGonderiDetay;
struct DjGorevKolonu;
struct DjGorselYenileme;
struct DjHesapListesi;
struct DjMedya;
struct DjMusteriDetay;
struct DjMusteriKayit;
struct DjMusteriSayfasi;
struct DjPlan;
struct DjPlanKurali;
struct DjPlanMeta;
struct DjPlatformOkuma;
struct DjRapor;
struct DjSecenek;
struct DjTakvimAy;
struct DjTopluPlanSatiri;
struct DjTopluUretim;
struct DjUrun;
struct DjYayinSonucu;
struct DjYetki;

// The result of an ordinary agency write: the trimmed "message" and the "data" map.
struct DjKayit {
    QString mesaj;
    Json veri = Json::object();

    static DjKayit zarftan(const Json &zarf);

    qint64 iptalEdilenGonderi() const;
    bool fizikselSilindi() const;
    QString tahsilatTarihi() const;
    qint64 eklenen() const;
    // The list's whole numbers above 0; empty when "idler" is no list.
    QList<qint64> idler() const;
    // The duplicate warning of a plan save: true → the fixed sentence, a list → its texts, a
    // count above 0 → "<n> tarihte…", false, 0 or missing → empty.
    QString mukerrerUyari() const;
};

// A raw answer to a write, for an operation that judges refusals itself.
struct DjHamYanit {
    int durum = 0;
    Json govde = Json::object();
    bool ai = false; // it answered one of the AI generation paths

    // "success" exactly true and a status below 400.
    bool basarili() const;
    QString mesaj() const;
    Json veri() const;
    // The failure this answer stands for, read as an AI write's when ai.
    DjHata hata() const;
};

// The one server client of the agency module (per session, dijitalIstemciProvider): every agency
// read and write under "/dijital/" over one module transport. An answer is accepted when it is an
// object below 400 whose "success" is true, or that has no "success" from 200 on; every failure
// is a DjHata. A 403 outside "/dijital/yetkiler" puts the request's right into the session's
// refused set and has the agency rights read again (dijitalYetkiProvider, at most once in 5 s).
// Every write carries its request id in "X-Istek-Kimligi" (the kimlik it is given, a new one when
// empty) and goes once: the client repeats nothing, and a write whose outcome stayed open
// (DjHata::belirsiz) is the caller's to settle. A copy is as good as the client, and no operation
// touches the client after its first wait, so a send handed to a write flow (gonderim) may
// outlive it. The operations of the agency side are in dijital_istemci_ajans.cpp, those of
// content and AI in dijital_istemci_icerik.cpp.
class DijitalIstemci {
public:
    static constexpr bool kOturumaAit = true;

    // The write limits that differ from the defaults; a given receive limit goes with a 90 s send.
    static constexpr std::chrono::seconds kYazmaGonderimi{90};
    static constexpr std::chrono::seconds kYuklemeSuresi{180};
    // The AI approval's receive limit.
    static constexpr std::chrono::seconds kAiOnaySuresi{60};

    using Sorgu = QList<std::pair<QString, QString>>;
    using Sure = std::optional<std::chrono::milliseconds>;
    // Told of every refused request (the right it needed, its path).
    using ReddiBildir = std::function<void(const QString &anahtar, const QString &yol)>;

    explicit DijitalIstemci(Kapsayici &oturum);
    // Relative picture addresses are joined to the shared client's server (webKoku).
    DijitalIstemci(HttpClient &istemci, ReddiBildir reddiBildir);

    // The right a request needs: "dijital.view" for a read, "dijital.delete" for a removal,
    // "dijital.manage" for the social accounts' connections, "dijital.create" for a new record or
    // an AI generation, "dijital.edit" for the rest.
    static QString yetenekIcin(const QString &yol, const QByteArray &yontem, const Json &govde);
    // The four AI generation paths, whose open outcomes have their own wording.
    static bool aiUretimYolu(const QString &yol);

    const QUrl &webKoku() const { return webKoku_; }

    // The transport's four operations. zaman: the receive limit (the send's then 90 s).
    QCoro::Task<Json> getir(QString yol, Sorgu sorgu = {}, Sure alim = std::nullopt) const;
    QCoro::Task<Json> yaz(QString yol, Json govde, Sure zaman = std::nullopt, QString kimlik = {}) const;
    // Any answer with an object body comes back as it is (a 403 still reported); anything else
    // is thrown.
    QCoro::Task<DjHamYanit> yazHam(QString yol, Json govde, Sure zaman = std::nullopt,
                                   QString kimlik = {}) const;
    // A multipart POST: the text fields in order, then the file as "dosya" under its own name;
    // 180 s each way. A file that cannot be read sends nothing and throws "Dosya okunamadı: …".
    QCoro::Task<Json> yukle(QString yol, QList<std::pair<QString, QString>> alanlar, QString dosyaYolu,
                            QString kimlik = {}) const;

    // A send for a write flow (YazmaAkisi<T, DjHata>): islem(client, id) under the id the flow
    // hands over.
    template <typename T>
    std::function<QCoro::Task<T>(QString)>
    gonderim(std::function<QCoro::Task<T>(const DijitalIstemci &, QString)> islem) const {
        return [c = *this, islem = std::move(islem)](QString kimlik) {
            return islem(c, std::move(kimlik));
        };
    }

    // Rights, overview, clients, staff, agreements, payments, ads, reports, accounts.
    QCoro::Task<DjYetki> yetkiler() const;
    QCoro::Task<DjDashboard> dashboard() const;
    QCoro::Task<DjMusteriSayfasi> musteriler(QString q, int sayfa, QString durum) const;
    QCoro::Task<DjMusteriDetay> musteriDetay(qint64 id) const;
    // A 409 answers zatenVar with the existing profile; any other refusal is thrown.
    QCoro::Task<DjMusteriKayit> musteriKaydet(Json govde, QString kimlik = {}) const;
    QCoro::Task<DjKayit> musteriSil(qint64 id, QString kimlik = {}) const;
    QCoro::Task<QList<DjCari>> cariAra(QString q) const;
    QCoro::Task<QList<DjSecenek>> personeller() const;
    // A new customer account of the company's list ("musteri"), made from the client form: POST
    // "/cari". Its name is the answer's, else the one sent; an answer without a number fails.
    QCoro::Task<DjCari> cariOlustur(QString ad, QString kimlik = {}) const;
    QCoro::Task<DjKayit> paketKaydet(Json govde, QString kimlik = {}) const;
    QCoro::Task<DjKayit> paketSil(qint64 id, QString kimlik = {}) const;
    QCoro::Task<DjKayit> odemeKaydet(Json govde, QString kimlik = {}) const;
    QCoro::Task<DjKayit> odemeDurum(qint64 id, QString tahsilatTarihi, QString kimlik = {}) const;
    QCoro::Task<DjKayit> odemeSil(qint64 id, QString kimlik = {}) const;
    QCoro::Task<DjKayit> reklamKaydet(Json govde, QString kimlik = {}) const;
    QCoro::Task<DjKayit> reklamSil(qint64 id, QString kimlik = {}) const;
    QCoro::Task<DjRapor> raporlar(QString ay, QString tur) const;
    QCoro::Task<DjHesapListesi> hesaplar(qint64 cariId, QString kapsam = {}) const;
    QCoro::Task<DjKayit> hesapSil(qint64 id, QString kimlik = {}) const;
    // The account's pending posts; none for any failure (nothing is thrown).
    QCoro::Task<std::optional<qint64>> hesapBekleyen(qint64 id) const;
    // The new validity date; empty when the answer has none.
    QCoro::Task<QString> hesapYenile(qint64 id, QString kimlik = {}) const;
    QCoro::Task<QString> baglanUrl(QString platform, qint64 cariId) const;
    // The stored setting; the requested one when the answer does not say.
    QCoro::Task<bool> otoYenileme(qint64 id, bool aktif, QString kimlik = {}) const;

    // Posts, calendar, plans, tasks, files, media and AI.
    QCoro::Task<DjGonderiDetay> detay(qint64 id) const;
    // A partly failed publish comes back with its rows (basarili false); a 401, 403 or 409, and
    // a refusal without rows, is thrown.
    QCoro::Task<DjYayinSonucu> yayinla(Json govde, QString kimlik = {}) const;
    QCoro::Task<DjYayinSonucu> duzenle(Json govde, QString kimlik = {}) const;
    // The time the server stored; the requested one when it does not say.
    QCoro::Task<QString> tasi(qint64 id, QString planlananZaman, QString kimlik = {}) const;
    QCoro::Task<DjKayit> iptal(qint64 id, QString kimlik = {}) const;
    QCoro::Task<DjKayit> sil(qint64 id, QString kimlik = {}) const;
    QCoro::Task<DjKayit> platformdanKaldir(qint64 id, QString kimlik = {}) const;
    QCoro::Task<DjPlatformOkuma> oku(qint64 id, QString kimlik = {}) const;
    QCoro::Task<DjMedya> medyaYukle(QString dosyaYolu, QString kimlik = {}) const;
    QCoro::Task<DjTakvimAy> takvim(QString ay, qint64 cariId, QString durum) const;
    QCoro::Task<QList<DjPlan>> planlar(QString ay, qint64 cariId = 0, qint64 platformId = 0) const;
    QCoro::Task<DjPlanMeta> planlayiciMeta() const;
    QCoro::Task<DjKayit> planKaydet(Json govde, QString kimlik = {}) const;
    QCoro::Task<DjKayit> planDurum(qint64 id, QString durum, QString kimlik = {}) const;
    QCoro::Task<DjKayit> planSil(qint64 id, QString kimlik = {}) const;
    QCoro::Task<QList<DjTopluPlanSatiri>> topluOnizleme(QString ay, QList<DjPlanKurali> kurallar,
                                                        QString kimlik = {}) const;
    QCoro::Task<DjKayit> topluKaydet(qint64 cariId, qint64 platformId, QList<DjTopluPlanSatiri> satirlar,
                                     QString kimlik = {}) const;
    QCoro::Task<QList<DjGorevKolonu>> gorevler(qint64 cariId = 0, bool arsiv = false) const;
    QCoro::Task<DjKayit> gorevKaydet(Json govde, QString kimlik = {}) const;
    QCoro::Task<DjKayit> gorevDurum(qint64 id, QString durum, QString kimlik = {}) const;
    QCoro::Task<DjKayit> gorevSil(qint64 id, QString kimlik = {}) const;
    QCoro::Task<DjKayit> dosyaYukle(QList<std::pair<QString, QString>> alanlar, QString dosyaYolu,
                                    QString kimlik = {}) const;
    QCoro::Task<DjKayit> linkEkle(qint64 cariId, QString dosyaAdi, QString url, QString kimlik = {}) const;
    QCoro::Task<DjKayit> dosyaSil(qint64 id, QString kimlik = {}) const;
    QCoro::Task<QList<DjUrun>> urunler(QString q) const;
    // An answer without its draft or image is thrown as an open outcome: the generation may
    // have run.
    QCoro::Task<DjAiTaslak> taslak(Json istek, QString kimlik = {}) const;
    QCoro::Task<DjAiGorsel> gorsel(Json istek, QString kimlik = {}) const;
    QCoro::Task<DjGorselYenileme> gorselYenile(qint64 gonderiId, QString kimlik = {}) const;
    QCoro::Task<DjTopluUretim> topluUret(Json istek, QString kimlik = {}) const;
    // A decision that skipped some posts comes back ("atlanan", "etkilenen") even when "success"
    // is false below 400.
    QCoro::Task<DjAiOnaySonucu> aiOnay(QList<qint64> ids, QString aksiyon, QString sebep,
                                       QString kimlik = {}) const;

private:
    // A read's "data" map.
    QCoro::Task<Json> veriGetir(QString yol, Sorgu sorgu = {}) const;
    // An ordinary write, its answer read as DjKayit.
    QCoro::Task<DjKayit> kayitYaz(QString yol, Json govde, QString kimlik, Sure zaman = std::nullopt) const;
    // The body of a write that names only its record.
    static Json idGovdesi(qint64 id);
    // An answer's "data" map (an empty one when it has none).
    static Json veri(const Json &zarf);

    ModulAktarim aktarim_;
    QUrl webKoku_;
};

DijitalIstemci &dijitalIstemciProvider(Kapsayici &oturum);

} // namespace tarvix
