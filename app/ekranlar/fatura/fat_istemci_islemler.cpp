// The endpoint operations of the invoice client, each over getir, yaz or indir.
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_ozet.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"

#include <stdexcept>

namespace tarvix {

namespace {

// With id 42 and "/onayla" the result is "/faturalar/42/onayla"; without a suffix it is the
// invoice's own path. The suffix is read as Latin-1, so it has to stay plain ASCII text.
QString idYolu(qint64 id, const char *alt = "") {
    return QStringLiteral("/faturalar/") + QString::number(id) + QString::fromLatin1(alt);
}

// Turns a flat JSON object into the key and value pairs of a query string. Each value becomes text
// through crMetin, so a nested object or array has no place in the input.
FatIstemci::Sorgu sorguya(const Json &s) {
    FatIstemci::Sorgu sonuc;
    for (auto it = s.begin(); it != s.end(); ++it)
        sonuc.append({QString::fromStdString(it.key()), crMetin(it.value())});
    return sonuc;
}

// The value starts as an explicit array, so an empty list is sent as [] and not as null, which a
// default Json would give.
Json idListesi(const QList<qint64> &idler) {
    Json l = Json::array();
    for (const qint64 id : idler)
        l.push_back(id);
    return l;
}

} // namespace

// Fetches one page of the list. The sorgu object builds the parameters itself; this method settles
// the page size, decides whether the extras are asked for, and raises the shared flag when the
// answer carries a page count.
QCoro::Task<FatSayfa> FatIstemci::liste(FatListeSorgusu sorgu, int limit, bool ekler, int sayfa,
                                        std::shared_ptr<HttpIptal> iptal, QDate bugun) {
    // The size stays within 1 to 200: 0 becomes 1 and 500 becomes 200. The same clamped number
    // goes into the request and into FatSayfa::json, so the parser works with the size that was
    // really asked for.
    const int boyut = std::clamp(limit, 1, 200);
    // The extras are requested with the first page only. Page 2 and later go out with both flags
    // false, even when the caller passes ekler as true.
    const bool ilk = ekler && sayfa == 1;
    FatIstemci::Sorgu parametreler = sorguya(sorgu.sorgu(sayfa, boyut, ilk, ilk, bugun));
    // The coroutine takes its own share of the flag before it suspends. The write after co_await
    // then goes through this copy and not through the member, so the flag is still alive even if
    // the client has gone meanwhile.
    std::shared_ptr<bool> canli = f1Canli_;
    const Json veri =
        co_await getir(QStringLiteral("/faturalar"), std::move(parametreler), FatUc::eski, std::move(iptal));
    FatSayfa s = FatSayfa::json(veri, boyut);
    // The flag is only ever raised here. An answer without a page count leaves it as it was, since
    // secenekler() is the one that may lower it.
    if (s.sayfaSayisiVar)
        *canli = true;
    co_return s;
}

QCoro::Task<FatDetay> FatIstemci::detay(qint64 id) {
    std::shared_ptr<bool> canli = f1Canli_;
    const Json veri = co_await getir(idYolu(id), Sorgu(), FatUc::eski);
    // An object under "belgeler" is taken as the sign that raises the flag; a missing or
    // differently typed field changes nothing, and the detail is parsed in either case.
    if (azAlan(veri, "belgeler").is_object())
        *canli = true;
    co_return FatDetay::json(veri);
}

QCoro::Task<FatOzet> FatIstemci::ozet() {
    std::shared_ptr<bool> canli = f1Canli_;
    const Json veri = co_await getir(QStringLiteral("/faturalar/ozet"), Sorgu(), FatUc::eski);
    // The same one-way signal as in detay(), here read from an object under "para".
    if (azAlan(veri, "para").is_object())
        *canli = true;
    co_return FatOzet::json(veri);
}

// Sets the shared flag in both directions: an answer with surum above 0 turns it on, one with
// surum 0 turns it off, and a failure for which etkinDegil() holds turns it off as well.
QCoro::Task<FatSecenekler> FatIstemci::secenekler() {
    std::shared_ptr<bool> canli = f1Canli_;
    try {
        const Json veri = co_await getir(QStringLiteral("/faturalar/secenekler"));
        FatSecenekler s = FatSecenekler::json(veri);
        *canli = s.surum > 0;
        co_return s;
    } catch (const FatHata &hata) {
        // Other failures, such as a lost connection, say nothing about the flag, so its last value
        // stays.
        if (hata.etkinDegil())
            *canli = false;
        // A bare throw passes on the same exception object, so the caller sees the failure whether
        // or not the flag was changed.
        throw;
    }
}

QCoro::Task<FatKontor> FatIstemci::kontor(bool tazele) {
    // The parameter is sent in both cases, as the text "true" or "false", and is not left out when
    // no refresh is wanted.
    Sorgu sorgu{{QStringLiteral("tazele"), tazele ? QStringLiteral("true") : QStringLiteral("false")}};
    const Json veri = co_await getir(QStringLiteral("/faturalar/kontor"), std::move(sorgu));
    co_return FatKontor::json(veri);
}

QCoro::Task<QList<FatCariAday>> FatIstemci::cariAra(QString q) {
    // Trimming comes before the cut and the length test, so " a " counts as one character and
    // yields an empty list without any request.
    const QString kesik = fatKirp(q.trimmed(), 100);
    QList<FatCariAday> adaylar;
    if (kesik.size() < 2)
        co_return adaylar;
    Sorgu sorgu{{QStringLiteral("q"), kesik}};
    const Json veri = co_await getir(QStringLiteral("/faturalar/cari-ara"), std::move(sorgu));
    // Entries without a positive id are dropped before they are parsed, because cariBagla() needs
    // an id to link to.
    for (const Json &o : crL(azAlan(veri, "sonuclar")))
        if (crI(azAlan(o, "id")) > 0)
            adaylar.append(FatCariAday::json(o));
    co_return adaylar;
}

QCoro::Task<FatIrsaliyeSayfasi> FatIstemci::irsaliye(int sayfa, QString yon) {
    Sorgu sorgu{{QStringLiteral("yon"), yon},
                {QStringLiteral("sayfa"), QString::number(sayfa)},
                {QStringLiteral("limit"), QStringLiteral("50")}};
    const Json veri = co_await getir(QStringLiteral("/faturalar/irsaliye"), std::move(sorgu));
    co_return FatIrsaliyeSayfasi::json(veri);
}

QCoro::Task<FatKuyrukSayfa> FatIstemci::kuyruk(QString durum, int sayfa) {
    // An unknown filter falls back to "acik" inside fatKuyrukSuzgec, and a page of 0 or below is
    // sent as 1.
    Sorgu sorgu{{QStringLiteral("durum"), fatKuyrukSuzgec(durum)},
                {QStringLiteral("sayfa"), QString::number(sayfa > 0 ? sayfa : 1)},
                {QStringLiteral("limit"), QStringLiteral("50")}};
    const Json veri = co_await getir(QStringLiteral("/faturalar/kuyruk"), std::move(sorgu));
    co_return FatKuyrukSayfa::json(veri);
}

QCoro::Task<FatKuyrukDetay> FatIstemci::kuyrukDetay(qint64 id) {
    const Json veri = co_await getir(QStringLiteral("/faturalar/kuyruk/") + QString::number(id));
    co_return FatKuyrukDetay::json(veri);
}

// Reads the counters from the queue list itself. Only "sayac" is used from the answer, so one row
// is requested to keep it small.
QCoro::Task<FatKuyrukSayac> FatIstemci::kuyrukSayac() {
    Sorgu sorgu{{QStringLiteral("durum"), QStringLiteral("acik")},
                {QStringLiteral("limit"), QStringLiteral("1")}};
    const Json veri = co_await getir(QStringLiteral("/faturalar/kuyruk"), std::move(sorgu));
    co_return FatKuyrukSayac::json(azAlan(veri, "sayac"));
}

QCoro::Task<qint64> FatIstemci::onaySayac() {
    const Json veri =
        co_await getir(QStringLiteral("/faturalar/onaylarim/sayac"), Sorgu(), FatUc::yeniOturum);
    co_return crI(azAlan(veri, "bekleyen"));
}

QCoro::Task<FatOnaylarim> FatIstemci::onaylarim() {
    const Json veri = co_await getir(QStringLiteral("/faturalar/onaylarim"), Sorgu(), FatUc::yeniOturum);
    co_return FatOnaylarim::json(veri);
}

// The format travels in the query and the body is absent (nullopt). The two bulk downloads below
// do the reverse: a JSON body and an empty query.
QCoro::Task<FatDosya> FatIstemci::belge(qint64 id, QString format, std::shared_ptr<HttpIptal> iptal) {
    Sorgu sorgu{{QStringLiteral("format"), format}};
    co_return co_await indir(idYolu(id, "/belge"), std::nullopt, std::move(sorgu), std::move(iptal));
}

QCoro::Task<FatDosya> FatIstemci::topluIndir(QList<qint64> idler, QString format,
                                             std::shared_ptr<HttpIptal> iptal) {
    std::optional<Json> govde = Json{{"ids", idListesi(idler)}, {"format", format.toStdString()}};
    co_return co_await indir(QStringLiteral("/faturalar/toplu-indir"), std::move(govde), Sorgu(),
                             std::move(iptal));
}

// Posts to the same path as topluIndir(). What tells the two apart is the body: direction, year
// and month here, a list of ids there.
QCoro::Task<FatDosya> FatIstemci::donemIndir(int ay, QString format, int yil, QString yon,
                                             std::shared_ptr<HttpIptal> iptal) {
    std::optional<Json> govde =
        Json{{"yon", yon.toStdString()}, {"yil", yil}, {"ay", ay}, {"format", format.toStdString()}};
    co_return co_await indir(QStringLiteral("/faturalar/toplu-indir"), std::move(govde), Sorgu(),
                             std::move(iptal));
}

QCoro::Task<FatKuyrukIslemSonucu> FatIstemci::kuyrukIslem(qint64 id, QString islem, QString kimlik,
                                                          QString neden) {
    // The action becomes the last segment of the path, so only these four words are let through.
    // As this is a coroutine, the exception reaches the caller when the task is awaited.
    if (islem != u"iptal" && islem != u"dene" && islem != u"gonder" && islem != u"taslak")
        throw std::invalid_argument("islem: bilinmeyen kuyruk işlemi");
    Json govde = Json::object();
    // A reason is sent for a cancellation only and is dropped for the other three actions. A blank
    // one leaves the body as {}; a longer one is cut to 500 by fatKirp.
    if (const QString n = neden.trimmed(); islem == u"iptal" && !n.isEmpty())
        govde["neden"] = fatKirp(n, 500).toStdString();
    const QString yol = QStringLiteral("/faturalar/kuyruk/") + QString::number(id) + u'/' + islem;
    const Json veri = co_await yaz(yol, std::move(govde), std::move(kimlik));
    co_return FatKuyrukIslemSonucu::json(veri);
}

// Shared by onayla() and reddet(), whose callers need nothing from the answer but its "_mesaj"
// text.
QCoro::Task<QString> FatIstemci::mesajliYaz(QString yol, Json govde, QString kimlik) {
    const Json veri = co_await yaz(std::move(yol), std::move(govde), std::move(kimlik));
    co_return crS(azAlan(veri, "_mesaj"));
}

QCoro::Task<QString> FatIstemci::onayla(qint64 id, bool gibOnay, QString kimlik) {
    Json govde = Json::object();
    // The field is either "1" as text or not there at all; false is never sent.
    if (gibOnay)
        govde["gib_onay"] = "1";
    co_return co_await mesajliYaz(idYolu(id, "/onayla"), std::move(govde), std::move(kimlik));
}

QCoro::Task<QString> FatIstemci::reddet(qint64 id, QString neden, bool gibRed, QString kimlik) {
    Json govde{{"neden", neden.toStdString()}};
    if (gibRed)
        govde["gib_red"] = "1";
    co_return co_await mesajliYaz(idYolu(id, "/reddet"), std::move(govde), std::move(kimlik));
}

QCoro::Task<FatNotSonucu> FatIstemci::notKaydet(qint64 id, QString notlar, QString kimlik, QString surum) {
    Json govde{{"notlar", notlar.toStdString()}};
    // Without a surum the field is omitted, so the server gets no empty version to compare.
    if (!surum.isEmpty())
        govde["surum"] = surum.toStdString();
    const Json veri = co_await yaz(idYolu(id, "/not"), std::move(govde), std::move(kimlik));
    co_return FatNotSonucu::json(veri);
}

QCoro::Task<FatKategoriSonucu> FatIstemci::kategoriAta(qint64 id, QString stokTipi, QString kimlik) {
    Json govde{{"stok_tipi", stokTipi.toStdString()}};
    const Json veri = co_await yaz(idYolu(id, "/kategori"), std::move(govde), std::move(kimlik));
    co_return FatKategoriSonucu::json(veri);
}

QCoro::Task<FatCariBagSonucu> FatIstemci::cariBagla(qint64 id, qint64 cariId, QString kimlik) {
    Json govde{{"cari_id", cariId}};
    const Json veri = co_await yaz(idYolu(id, "/cari-bagla"), std::move(govde), std::move(kimlik));
    co_return FatCariBagSonucu::json(veri);
}

QCoro::Task<FatCariBagSonucu> FatIstemci::cariEkleBagla(qint64 id, QString kimlik, QString unvan,
                                                        QString vkn) {
    // Blank values are left out and not sent as empty text. If both are blank the body is {}, and
    // the request names nothing but the invoice id.
    Json govde = Json::object();
    if (const QString u = unvan.trimmed(); !u.isEmpty())
        govde["unvan"] = u.toStdString();
    if (const QString v = vkn.trimmed(); !v.isEmpty())
        govde["vkn"] = v.toStdString();
    const Json veri = co_await yaz(idYolu(id, "/cari-ekle-bagla"), std::move(govde), std::move(kimlik));
    co_return FatCariBagSonucu::json(veri);
}

QCoro::Task<FatSilSonucu> FatIstemci::sil(qint64 id, QString kimlik) {
    const Json veri = co_await yaz(idYolu(id, "/sil"), Json::object(), std::move(kimlik));
    co_return FatSilSonucu::json(veri);
}

// Sends the ids in one request and reads the answer into the same result type as sil(), so callers
// can handle both alike.
QCoro::Task<FatSilSonucu> FatIstemci::topluSil(QList<qint64> idler, QString kimlik) {
    Json govde{{"ids", idListesi(idler)}};
    const Json veri =
        co_await yaz(QStringLiteral("/faturalar/toplu-sil"), std::move(govde), std::move(kimlik));
    co_return FatSilSonucu::json(veri);
}

} // namespace tarvix
