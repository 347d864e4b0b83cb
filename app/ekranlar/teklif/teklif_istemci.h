#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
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
class TeklifGorunum;
struct TeklifArsivDosyasi;
struct TeklifCariAdayi;
struct TeklifDetay;
struct TeklifDurumSonucu;
struct TeklifGonderSonucu;
struct TeklifGonderimVerisi;
struct TeklifKalemSonucu;
struct TeklifKatalogSonucu;
struct TeklifKontrol;
struct TeklifLinkSonucu;
struct TeklifListe;
struct TeklifRevizyon;
struct TeklifSorgusu;
struct TeklifSihirbazVerisi;
struct TeklifYeniBelge;

// The one server client of the quote module (per session, teklifIstemciProvider), over the module
// transport: GET reads and POST writes under "/teklif/", and the customer search on "/cari". An
// answer is accepted when it is an object below 400 whose "success" is true, or that has no
// "success" from 200 on; every failure is a TeklifHata. A refused right (a 403 "yetki_yok" or
// "onay_yetkisi_yok", and a 409 for approval on "/gonder" or "/link") joins the session's refused
// set under its "quotes.*" key before the failure is thrown. Writes are never repeated by the
// client: each goes once, with a new request id in "X-Istek-Kimligi" (a keyed creation sends its
// client key there as well as in "istemci_anahtari"). The client serialises nothing; the editor
// orders its own writes. The operations are in teklif_istemci_islemler.cpp.
class TeklifIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kUzunSure{60000};

    using Sorgu = QList<std::pair<QString, QString>>;
    // Told of every refused right by its key.
    using ReddiBildir = std::function<void(const QString &anahtar)>;
    using Sure = std::optional<std::chrono::milliseconds>;

    // A write's raw answer, for an operation that judges refusals itself.
    struct Ham {
        int durum = 0;
        Json govde = Json::object();

        // Below 400, and "success" exactly true or, from 200 on, no "success" at all.
        bool basarili() const;
        Json veri() const;
        QString mesaj() const;
    };

    explicit TeklifIstemci(Kapsayici &kapsayici);
    TeklifIstemci(HttpClient &istemci, ReddiBildir reddiBildir);

    // The right a request needs ("quotes.view" …), empty outside "/teklif".
    static QString yetenekIcin(const QString &yol, const QString &yontem, const Json &govde,
                               const QString &kod);
    // The content of an accepted envelope: its keys other than "success", "message" and "data",
    // with "data"'s entries laid over them.
    static Json icerik(const Json &zarf);
    static Json icerik(Json &&zarf);

    // GET; the accepted envelope.
    QCoro::Task<Json> getir(QString yol, Sorgu sorgu = {});
    // POST of a JSON body or a multipart form as a write: zaman, when given, is both the send and
    // the receive limit. The answer whatever its status (a failure without one is thrown).
    QCoro::Task<HttpYanit> post(QString yol, HttpGovde govde, Sure zaman = std::nullopt, QString kimlik = {});
    // POST as a write, then the envelope check; the accepted envelope.
    QCoro::Task<Json> yaz(QString yol, Json govde, Sure zaman = std::nullopt, QString kimlik = {});
    // POST with a 60 s limit whose refusals the caller judges: an object body comes back as Ham
    // (a 403 is thrown still), anything else is thrown as the answer's failure. kimlik: the
    // request id to send again after an uncertain outcome (a new one when empty).
    QCoro::Task<Ham> yazHam(QString yol, Json govde, QString kimlik = {});
    // The envelope check of an answer: the accepted envelope, else its failure (reported first).
    Json zarf(const QString &yol, const QByteArray &yontem, const HttpYanit &yanit, const Json &govde,
              bool yazma = false) const;

    // Reads.
    // A document id of 0 or less throws "Sunucu belgeyi döndürmedi." (invalidResponse).
    QCoro::Task<TeklifDetay> detay(qint64 id);
    QCoro::Task<TeklifSihirbazVerisi> sihirbaz(qint64 cariId);
    QCoro::Task<QList<TeklifCariAdayi>> cariAra(QString q);
    // One page of the list (GET "/teklif/belgeler") and a quote's revision chain (liste/).
    QCoro::Task<TeklifListe> liste(TeklifSorgusu sorgu);
    QCoro::Task<QList<TeklifRevizyon>> revizyonlar(qint64 id);
    // The catalogue and stock search (GET "/teklif/katalog/ara", katalog/).
    QCoro::Task<TeklifKatalogSonucu> katalogAra(QString arama, QString kaynak);
    // A quote's PDF (GET "/teklif/belgeler/{id}/pdf") through pdfGetir (pdf/).
    QCoro::Task<QByteArray> pdf(qint64 id, std::shared_ptr<HttpIptal> iptal = {});
    // The PDF at a module path, 60 s to arrive, cancellable: the bytes when the answer is below 400
    // and begins with "%PDF" after more than four bytes, else the answer's failure (a JSON error
    // body read as such, a 404 without one the missing route, anything else an invalid answer).
    // sorgu: the path's query; alim, when given, the receive limit in place of 60 s.
    QCoro::Task<QByteArray> pdfGetir(QString yol, std::shared_ptr<HttpIptal> iptal = {}, Sorgu sorgu = {},
                                     Sure alim = std::nullopt);
    // An error body that came in place of a PDF: its JSON when it begins with "{", else none.
    static std::optional<Json> jsonCoz(const QByteArray &bayt);

    // Keyed creations: an accepted answer without the new document is the uncertain failure, so a
    // repeat under the same key stays safe.
    QCoro::Task<TeklifYeniBelge> olustur(Json alanlar, QString anahtar);
    QCoro::Task<TeklifYeniBelge> kopyala(qint64 id, QString anahtar);
    QCoro::Task<TeklifYeniBelge> revizyon(qint64 id, QString anahtar);

    // Line writes. satirlar: the document's line ids in display order, which the totals follow
    // when the answer carries no line list of its own.
    // govde: the new line's body from its draft; an answer without the line is uncertain.
    QCoro::Task<TeklifKalemSonucu> kalemEkle(qint64 id, Json govde, QString anahtar, QList<qint64> satirlar);
    QCoro::Task<TeklifKalemSonucu> kalemGuncelle(qint64 kalemId, Json degisiklik, QList<qint64> satirlar);
    QCoro::Task<TeklifKalemSonucu> kalemSil(qint64 kalemId, QList<qint64> satirlar);
    QCoro::Task<TeklifKalemSonucu> sirala(qint64 id, QList<qint64> sira);
    QCoro::Task<TeklifKalemSonucu> topluPara(qint64 id, QString paraBirimi, QList<qint64> satirlar);
    // With bytes a multipart form (field "gorsel" under ad), without them {"islem": islem}
    // ("kaldir" or "otomatik"); 60 s each way. The content ("res_url", "res_kaldirildi").
    QCoro::Task<Json> kalemGorsel(qint64 kalemId, QString ad, std::optional<QByteArray> bayt, QString islem);

    // Document writes.
    // The stored value: the content's "deger" when it has one, else the value sent.
    QCoro::Task<QString> alan(qint64 id, QString alan, QString deger);
    QCoro::Task<> notKaydet(qint64 id, QString notMetni);
    QCoro::Task<TeklifDurumSonucu> durum(qint64 id, QString durumKod, QString notMetni);
    QCoro::Task<Json> sablon(qint64 id, qint64 sablonId);
    QCoro::Task<Json> ustBilgi(qint64 id, qint64 bannerId);
    QCoro::Task<Json> gorunum(qint64 id, TeklifGorunum gorunum, bool varsayilan);
    QCoro::Task<Json> banka(qint64 id, QString bankaId);
    QCoro::Task<Json> kalemKdv(qint64 id, bool dahil);
    // The server's message, else "Belge kalıcı olarak silindi." / "Belge çöp kutusuna taşındı.".
    QCoro::Task<QString> sil(qint64 id, bool kalici = false);
    QCoro::Task<QString> geriAl(qint64 id);

    // The pre-send check (a POST that reads) and the confirmation of a WhatsApp message sent.
    QCoro::Task<TeklifKontrol> kontrol(qint64 id);
    QCoro::Task<> waOnayla(qint64 gonderimId);

    // Sending and sharing (gonder/teklif_gonderim_istemci.cpp). kimlik: the request id of the
    // write, kept by the caller while its outcome is uncertain (a new one when empty).
    QCoro::Task<TeklifGonderimVerisi> gonderimVerisi(qint64 id);
    // 60 s. A refusal that says "mukerrer" comes back as the result (basarili false).
    QCoro::Task<TeklifGonderSonucu> gonder(qint64 id, Json govde, QString kimlik = {});
    QCoro::Task<TeklifLinkSonucu> linkOlustur(qint64 id, bool aksiyon, int gun, bool indirme,
                                              bool sifirFiyatOnay, QString kimlik = {});
    QCoro::Task<> linkIptal(qint64 linkId, QString kimlik = {});
    // 60 s. None when the answer names no file.
    QCoro::Task<std::optional<TeklifArsivDosyasi>> pdfArsivle(qint64 id, QString kimlik = {});
    QCoro::Task<QByteArray> arsivPdf(qint64 dosyaId, std::shared_ptr<HttpIptal> iptal = {});

private:
    // Shared with the requests under way, which may outlive the client.
    std::shared_ptr<const ReddiBildir> reddiBildir_;
    ModulAktarim aktarim_;
};

TeklifIstemci &teklifIstemciProvider(Kapsayici &kapsayici);

// The quote reads' refresh counter: F5 and every successful quote write step it.
class TeklifTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit TeklifTazeleme(Kapsayici &) {}
    TeklifTazeleme() = default;
};

TeklifTazeleme &teklifTazelemeProvider(Kapsayici &kapsayici);
void tklTazele(Kapsayici &kapsayici);

// The retry rule of the quote module's cached reads (deneme counts the retries made, from 0):
// 1 s, then 2 s; never for an answer below 500, a cancelled or unreadable answer, an uncertain
// write or a programming fault.
std::optional<std::chrono::milliseconds> tklYenidenDene(int deneme, std::exception_ptr hata);

} // namespace tarvix
