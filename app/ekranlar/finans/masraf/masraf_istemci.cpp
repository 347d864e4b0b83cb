/*
 * Turns typed calls about expenses, expense items and recurring templates into server requests,
 * and parses the replies back into value types. Reads go through getir and parse the data
 * directly; writes carry the caller's kimlik, and most of them end in yazmaSonucu, which unpacks
 * the envelope into a MasrafSonucu. Saving an expense with a document takes a multipart upload
 * instead, while file downloads go through indir. The providers at the end wrap the read calls for
 * the session, and the exchange rate one adds its own retry rule.
 */
#include "app/ekranlar/finans/masraf/masraf_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"
#include "app/ekranlar/ortak/program_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <algorithm>

namespace tarvix {

namespace {

// The suffix is appended as it stands, so it must bring its own slash: masrafYolu(7, "/sil") gives
// /finans/masraflar/7/sil, and without a suffix the path is the record itself.
QString masrafYolu(qint64 id, const char *son = "") {
    return QStringLiteral("/finans/masraflar/") + QString::number(id) + QLatin1String(son);
}

QString kalemYolu(qint64 id, const char *son = "") {
    return QStringLiteral("/finans/masraf-kalemleri/") + QString::number(id) + QLatin1String(son);
}

QString tekrarYolu(qint64 id, const char *son = "") {
    return QStringLiteral("/finans/masraf-tekrarlar/") + QString::number(id) + QLatin1String(son);
}

// The type comes from the extension alone, the bytes are not looked at. The comparison is
// case-sensitive against what uzanti() returns, and an extension not listed here goes out as
// application/octet-stream.
QByteArray belgeTuru(const MasrafBelgesi &b) {
    const QString u = b.uzanti();
    if (u == u"pdf")
        return QByteArrayLiteral("application/pdf");
    if (u == u"png")
        return QByteArrayLiteral("image/png");
    if (u == u"webp")
        return QByteArrayLiteral("image/webp");
    if (u == u"jpg" || u == u"jpeg")
        return QByteArrayLiteral("image/jpeg");
    return QByteArrayLiteral("application/octet-stream");
}

} // namespace

// Each top-level key of the body becomes one text part, so the body must be an object; a value
// that is not plain text depends on masrafParcaMetni for its written form. The file follows as the
// last part under the name "belge".
HttpCokParca MasrafIstemci::cokParcaGovde(const Json &govde, const MasrafBelgesi &belge) {
    HttpCokParca f;
    for (auto it = govde.begin(); it != govde.end(); ++it)
        f.parcalar.append(HttpParca::alan(QString::fromStdString(it.key()), masrafParcaMetni(it.value())));
    f.parcalar.append(HttpParca::dosya(QStringLiteral("belge"), belge.ad, belge.baytlar, belgeTuru(belge)));
    return f;
}

QCoro::Task<MasrafListesi> MasrafIstemci::liste(MasrafSorgusu sorgu) const {
    QString yol = QStringLiteral("/finans/masraflar");
    Sorgu q = sorgu.sorgu();
    const Json veri = co_await getir(std::move(yol), std::move(q));
    // The parser also gets the limit that was asked for. It is read after the wait, which is fine
    // because sorgu is held by value in the coroutine.
    co_return MasrafListesi::json(veri, sorgu.limit);
}

QCoro::Task<MasrafSatiri> MasrafIstemci::getirMasraf(qint64 id) const {
    QString yol = masrafYolu(id);
    const Json veri = co_await getir(std::move(yol));
    // Accepts two reply shapes: the expense under "masraf", or the expense as the data itself when
    // that key holds no object.
    const Json &m = azAlan(veri, "masraf");
    co_return MasrafSatiri::json(m.is_object() ? m : veri);
}

QCoro::Task<MasrafFormSecenekleri> MasrafIstemci::formSecenekleri() const {
    QString yol = QStringLiteral("/finans/masraflar/form-secenekleri");
    const Json veri = co_await getir(std::move(yol));
    co_return MasrafFormSecenekleri::json(veri);
}

QCoro::Task<MasrafKuru> MasrafIstemci::kur(QString kod, QString tarih) const {
    QString yol = QStringLiteral("/finans/masraflar/kur");
    Sorgu q{{QStringLiteral("kod"), kod}, {QStringLiteral("tarih"), tarih}};
    const Json veri = co_await getir(std::move(yol), std::move(q));
    co_return MasrafKuru::json(veri);
}

// Builds the body from the draft and hands over to kaydetGovde. A caller that has to repeat a
// write exactly can keep the finished body and call kaydetGovde directly with the same kimlik.
QCoro::Task<MasrafSonucu> MasrafIstemci::kaydet(qint64 id, MasrafTaslagi taslak,
                                                std::optional<MasrafBelgesi> belge, QString kimlik) const {
    Json govde = taslak.govde();
    co_return co_await kaydetGovde(id, std::move(govde), std::move(belge), std::move(kimlik));
}

QCoro::Task<MasrafSonucu>
MasrafIstemci::kaydetGovde(qint64 id, Json govde, std::optional<MasrafBelgesi> belge, QString kimlik) const {
    // An id below 1 means a new expense: 0 writes to /finans/masraflar, 42 to
    // /finans/masraflar/42. The same rule holds with and without a document.
    QString yol = id < 1 ? QStringLiteral("/finans/masraflar") : masrafYolu(id);
    if (!belge) {
        co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
    }
    // The upload returns the same kind of envelope as a JSON write, so its result is unpacked the
    // same way and callers need not know which route was taken.
    HttpCokParca form = cokParcaGovde(govde, *belge);
    const Json zarf = co_await yukle(std::move(yol), std::move(form), std::move(kimlik));
    co_return MasrafSonucu::json(veriOku(zarf));
}

QCoro::Task<MasrafSonucu> MasrafIstemci::sil(qint64 id, QString kimlik) const {
    QString yol = masrafYolu(id, "/sil");
    co_return co_await yazmaSonucu(std::move(yol), Json::object(), std::move(kimlik));
}

QCoro::Task<MasrafSonucu> MasrafIstemci::odendi(qint64 id, qint64 hesapId, QString odemeTarihi,
                                                QString yontem, QString kimlik) const {
    QString yol = masrafYolu(id, "/odendi");
    Json govde{{"hesap_id", hesapId}, {"odeme_tarihi", odemeTarihi.toStdString()}};
    // Without a chosen method the key is left out altogether, not sent as an empty text.
    if (!yontem.isEmpty())
        govde["odeme_yontemi"] = yontem.toStdString();
    co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
}

QCoro::Task<MasrafSonucu> MasrafIstemci::odenmedi(qint64 id, QString kimlik) const {
    QString yol = masrafYolu(id, "/odenmedi");
    co_return co_await yazmaSonucu(std::move(yol), Json::object(), std::move(kimlik));
}

QCoro::Task<FinDosya> MasrafIstemci::belge(qint64 id) const {
    QString yol = masrafYolu(id, "/belge");
    co_return co_await indir(std::move(yol));
}

QCoro::Task<MasrafSonucu> MasrafIstemci::belgeSil(qint64 id, QString kimlik) const {
    QString yol = masrafYolu(id, "/belge/sil");
    co_return co_await yazmaSonucu(std::move(yol), Json::object(), std::move(kimlik));
}

QCoro::Task<FinDosya> MasrafIstemci::disaAktar(MasrafSorgusu sorgu) const {
    QString yol = QStringLiteral("/finans/masraflar/disa-aktar");
    Sorgu q = sorgu.disaAktarSorgusu();
    co_return co_await indir(std::move(yol), std::move(q));
}

QCoro::Task<QList<MasrafKalemi>> MasrafIstemci::kalemler() const {
    QString yol = QStringLiteral("/finans/masraf-kalemleri");
    const Json veri = co_await getir(std::move(yol));
    co_return masrafKalemleriOku(crYoksa(veri, "items", "kalemler"));
}

QCoro::Task<MasrafKalemi> MasrafIstemci::kalemEkle(QString ad, QString kimlik) const {
    QString yol = QStringLiteral("/finans/masraf-kalemleri");
    const QString temiz = ad.trimmed();
    Json govde{{"ad", temiz.toStdString()}};
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::move(kimlik));
    const Json veri = veriOku(zarf);
    const Json &k = azAlan(veri, "kalem");
    // The new item may come under "kalem" or as the data itself.
    MasrafKalemi kalem = MasrafKalemi::json(k.is_object() ? k : veri);
    // When the reply carries no usable id, the write still counts as done: the caller gets the
    // trimmed name back with id 0, which must not be used as the id of a stored item.
    if (kalem.id < 1)
        kalem = {.id = 0, .ad = temiz, .aktif = true, .kullanim = 0};
    co_return kalem;
}

QCoro::Task<> MasrafIstemci::kalemGuncelle(qint64 id, QString ad, QString kimlik) const {
    QString yol = kalemYolu(id);
    Json govde{{"ad", ad.trimmed().toStdString()}};
    co_await yaz(std::move(yol), std::move(govde), std::move(kimlik));
}

QCoro::Task<QString> MasrafIstemci::kalemSil(qint64 id, QString kimlik) const {
    QString yol = kalemYolu(id, "/sil");
    const Json zarf = co_await yaz(std::move(yol), Json::object(), std::move(kimlik));
    // The result is the server's own message from the reply data, for the caller to show.
    co_return crS(azAlan(veriOku(zarf), "_mesaj"));
}

QCoro::Task<MasrafTekrarListesi> MasrafIstemci::tekrarlar() const {
    QString yol = QStringLiteral("/finans/masraf-tekrarlar");
    const Json veri = co_await getir(std::move(yol));
    co_return MasrafTekrarListesi::json(veri);
}

QCoro::Task<MasrafSonucu> MasrafIstemci::tekrarKaydet(MasrafTekrarTaslagi taslak, QString kimlik) const {
    Json govde = taslak.govde();
    co_return co_await tekrarKaydetGovde(std::move(govde), std::move(kimlik));
}

QCoro::Task<MasrafSonucu> MasrafIstemci::tekrarKaydetGovde(Json govde, QString kimlik) const {
    QString yol = QStringLiteral("/finans/masraf-tekrarlar");
    co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
}

QCoro::Task<MasrafSonucu> MasrafIstemci::tekrarDuzenle(qint64 id, QString ad, QString bitis, double tutar,
                                                       QString kimlik) const {
    QString yol = tekrarYolu(id);
    // The amount is rounded before it is sent. All three keys are always present, so an empty
    // bitis goes out as an empty text.
    Json govde{{"ad", ad.toStdString()}, {"tutar", masrafYuvarla(tutar)}, {"bitis", bitis.toStdString()}};
    co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
}

QCoro::Task<MasrafSonucu> MasrafIstemci::tekrarDurum(qint64 id, bool aktif, QString kimlik) const {
    QString yol = tekrarYolu(id, "/durum");
    // The state travels as the number 1 or 0, not as a JSON boolean.
    Json govde{{"aktif", aktif ? 1 : 0}};
    co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
}

QCoro::Task<MasrafSonucu> MasrafIstemci::tekrarSil(qint64 id, QString kimlik) const {
    QString yol = tekrarYolu(id, "/sil");
    co_return co_await yazmaSonucu(std::move(yol), Json::object(), std::move(kimlik));
}

// Common end of the JSON writes that answer with a MasrafSonucu. Nothing is caught here, so an
// exception from the write reaches the caller, who then decides between an error and an open
// outcome.
QCoro::Task<MasrafSonucu> MasrafIstemci::yazmaSonucu(QString yol, Json govde, QString kimlik) const {
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::move(kimlik));
    co_return MasrafSonucu::json(veriOku(zarf));
}

MasrafIstemci &masrafIstemciProvider(Kapsayici &oturum) {
    return oturum.al<MasrafIstemci>();
}

// Gives the wait before the next try, or nullopt to stop trying. Attempts 0 to 9 may be followed
// by another; from 10 on the error stands.
std::optional<std::chrono::milliseconds> masrafKurTekrari(int deneme, std::exception_ptr hata) {
    if (deneme >= 10)
        return std::nullopt;
    try {
        // An exception_ptr can only be examined by rethrowing it, and rethrowing a null one is
        // undefined, hence the check. A program error ends the retries because repeating the call
        // would not cure it; other exceptions, also those not derived from std::exception, fall
        // through to the wait.
        if (hata)
            std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        if (programHatasi(e))
            return std::nullopt;
    } catch (...) {
    }
    // Doubles from 200 ms: attempt 0 waits 200, attempt 1 waits 400, attempt 5 waits 200 << 5 =
    // 6400, and later ones stay there. Capping the shift keeps the value bounded however large
    // deneme grows.
    return std::chrono::milliseconds(std::min<qint64>(200LL << std::min(deneme, 5), 6400));
}

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
namespace {

// The list read by the screens, which settles the pending payments it shows.
QCoro::Task<MasrafListesi> listeVeBekleyenler(Kapsayici *k, const MasrafIstemci *c, MasrafSorgusu s) {
    MasrafListesi l = co_await c->liste(std::move(s));
    // Runs only once the list has arrived; if the load throws, the pending payments are left
    // untouched. Both pointers are used across the wait, so the container and the client must
    // outlive the task.
    masrafBekleyenleriSonuclandir(*k, l);
    co_return l;
}

} // namespace

// The lambda only starts the coroutine and passes its captures as arguments, which are copied into
// the coroutine frame. Were the lambda itself a coroutine, its captures would stay in the lambda
// object and dangle if that went away during a wait.
MasrafListeSaglayici::MasrafListeSaglayici(Kapsayici &k)
    : FinSaglayici(k, [k = &k, c = &masrafIstemciProvider(k)](MasrafSorgusu s) {
          return listeVeBekleyenler(k, c, std::move(s));
      }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(MasrafListeSaglayici, masrafListeProvider)

MasrafSecenekSaglayici::MasrafSecenekSaglayici(Kapsayici &k)
    : FinSaglayici(k, [&c = masrafIstemciProvider(k)](int) { return c.formSecenekleri(); }) {}
// The int key is ignored by the loader, so different keys would load the same options; the item
// and recurring providers below work alike.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(MasrafSecenekSaglayici, masrafSecenekProvider)

MasrafKalemSaglayici::MasrafKalemSaglayici(Kapsayici &k)
    : FinSaglayici(k, [&c = masrafIstemciProvider(k)](int) { return c.kalemler(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(MasrafKalemSaglayici, masrafKalemProvider)

MasrafTekrarSaglayici::MasrafTekrarSaglayici(Kapsayici &k)
    : FinSaglayici(k, [&c = masrafIstemciProvider(k)](int) { return c.tekrarlar(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(MasrafTekrarSaglayici, masrafTekrarProvider)

MasrafKurSaglayici::MasrafKurSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = masrafIstemciProvider(k)](std::pair<QString, QString> a) { return c.kur(a.first, a.second); },
          masrafKurTekrari) {}
// The key is the pair (currency code, date) in that order, matching kur(kod, tarih). Both are
// QString, so swapping them would still compile.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(MasrafKurSaglayici, masrafKurProvider)

} // namespace tarvix
