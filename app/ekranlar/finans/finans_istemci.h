#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The paging block of a list answer.
struct FinSayfa {
    int sayfa = 1;
    qint64 toplam = 0;
    int boyut = 25;

    // varsayilanToplam: the rows read, when the answer has no "toplam"; varsayilanBoyut: the page
    // size the query asked for.
    static FinSayfa json(const Json &veri, qint64 varsayilanToplam, int varsayilanBoyut);
    // Pages of this size the total fills, 1 when the total is 0.
    int sayfaSayisi() const;
    bool operator==(const FinSayfa &) const = default;
};

// A finance account offered in a picker.
struct FinHesapSecenegi {
    qint64 id = 0;
    QString ad;
    QString tip;
    bool varsayilan = false;
    bool aktif = true;
    std::optional<double> bakiye;

    static FinHesapSecenegi json(const Json &o);
    bool operator==(const FinHesapSecenegi &) const = default;
};

// A downloaded file: the bytes, the name the answer gave (may be empty), the lower-cased type.
struct FinDosya {
    QByteArray baytlar;
    QString ad;
    QString icerikTuru;
};

using FinSecenek = std::pair<QString, QString>; // code, label

// The active accounts of a list (or an object's values), in the server's order.
QList<FinHesapSecenegi> finHesaplarOku(const Json &v);
// The option pairs of a list or object; fallback when none reads.
QList<FinSecenek> finSecenekOku(const Json &v, const QList<FinSecenek> &yedek = {});
// ".pdf", ".png", ".webp", ".jpg", ".csv" from a content type, else empty.
QString finUzanti(const QString &icerikTuru);
// A new key of a keyed creation: "dsk-", the time in microseconds in base 36, "-" and 12 base-36
// characters from the system's secure generator. It travels in the body as "istek_anahtari".
QString finIstekAnahtari();

// The base of the finance area clients (KbIstemci, and the cheque and expense clients to come):
// one module transport over the shared HTTP client, GET reads and POST writes under "/finans/".
// An answer is accepted when it is an object below 400 whose "success" is true, or that has no
// "success" from 200 on; every failure is a FinHata. A refused right joins the session's refused
// set under the request's "finance.*" key (yetenekIcin) before the failure is thrown. Writes go
// once, with their request id in "X-Istek-Kimligi"; the client repeats nothing.
class FinIstemci {
public:
    static constexpr std::chrono::milliseconds kYuklemeSuresi{120000};
    static constexpr std::chrono::milliseconds kIndirmeSuresi{60000};

    using Sorgu = QList<std::pair<QString, QString>>;
    using ReddiBildir = std::function<void(const QString &anahtar)>;

    explicit FinIstemci(Kapsayici &oturum);
    FinIstemci(HttpClient &istemci, ReddiBildir reddiBildir);
    virtual ~FinIstemci() = default;

    // The data map of an accepted envelope: "data" when an object (a list goes under "items"),
    // the envelope's "izinler" and "hesap_yetkisi" when data has none, "_mesaj" the trimmed
    // message.
    static Json veriOku(const Json &zarf);
    // Entries with an empty value dropped; a text of spaces stays.
    static Sorgu temizSorgu(const Sorgu &sorgu);
    // The right a request needs.
    static QString yetenekIcin(const QString &yol, const QString &yontem);
    // The file name of a Content-Disposition header, decoded, path and reserved characters made "_".
    static QString dosyaAdiOku(const QString &baslik);

    QCoro::Task<Json> getirZarf(QString yol, Sorgu sorgu = {}) const;
    QCoro::Task<Json> getir(QString yol, Sorgu sorgu = {}) const;
    // POST of a JSON body under the request id; the accepted envelope. yukleme: 120 s each way.
    QCoro::Task<Json> yaz(QString yol, Json govde, QString kimlik, bool yukleme = false) const;
    // POST of a multipart form under the request id, as an upload (120 s each way).
    QCoro::Task<Json> yukle(QString yol, HttpCokParca form, QString kimlik) const;
    QCoro::Task<FinDosya> indir(QString yol, Sorgu sorgu = {}) const;

private:
    ModulAktarim aktarim_;
};

} // namespace tarvix
