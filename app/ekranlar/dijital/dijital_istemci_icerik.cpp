// The content side's operations of DijitalIstemci: posts and publishing, the content calendar,
// plans and bulk plans, tasks, the file archive, media uploads and the AI writing. Each copies
// what it needs of the client before its first wait.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_hata.h"

#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// Starts from an explicit array so that an empty list is sent as []. A default Json is null and
// would stay null if the loop never ran. T needs a toJson() that works on a const object.
template <typename T> Json satirlar(const QList<T> &l) {
    Json a = Json::array();
    for (const T &s : l)
        a.push_back(s.toJson());
    return a;
}

// A publish or an edit answers with its rows even when some accounts failed; a refused right, a
// conflict and a refusal without rows are thrown (an open outcome among them: the post may be out).
DjYayinSonucu yayinSonucu(const DjHamYanit &y) {
    const Json v = y.veri();
    const Json &sonuc = azAlan(v, "sonuc");
    const bool satirVar = sonuc.is_array() && !sonuc.empty();
    // Three statuses are thrown whatever the body holds: 409, 401 and 403. Otherwise success
    // passes even without rows, and a failure passes only with them: a 422 with two rows is
    // returned, a 422 with an empty "sonuc" is thrown.
    if (y.durum == 409 || !(y.basarili() || (satirVar && y.durum != 401 && y.durum != 403)))
        throw y.hata();
    // A returned result can therefore have basarili false, and callers have to read it together
    // with the rows. The data is copied in, not moved, because sonuc is still read from v in the
    // loop below.
    DjYayinSonucu r{.basarili = y.basarili(),
                    .mesaj = y.mesaj(),
                    .scheduled = crB(azAlan(v, "scheduled"), false),
                    .onay = crB(azAlan(v, "onay"), false),
                    .onayLink = djS(azAlan(v, "onay_link")),
                    .veri = v};
    for (const Json &o : djL(sonuc))
        r.sonuc << DjYayinSatiri::json(o);
    return r;
}

// The object an AI answer carries under "data", else under its own key; none is an open outcome.
Json aiNesnesi(const Json &zarf, const char *yedek, const QString &metin) {
    // Only a null "data" leads to the fallback key. If "data" is there but is a list or a text,
    // yedek is not tried and the answer is thrown as invalid, even when an object waits under that
    // key.
    const Json &d = azAlan(zarf, "data");
    const Json &nesne = d.is_null() ? azAlan(zarf, yedek) : d;
    if (!nesne.is_object())
        throw DjHata(metin, std::nullopt, ApiErrorKind::invalidResponse, Json::object(), true);
    // Returned by value, so the caller's object does not depend on the envelope it came from.
    return nesne;
}

} // namespace

// Reads one post by its id in the path. The web root is copied first for the same reason as in the
// other readers that need it: webKoku_ must not be read after the wait.
QCoro::Task<DjGonderiDetay> DijitalIstemci::detay(qint64 id) const {
    const QUrl koku = webKoku_;
    QString yol = QStringLiteral("/dijital/gonderi/") + QString::number(id);
    const Json v = co_await veriGetir(std::move(yol));
    co_return DjGonderiDetay::json(v, koku);
}

// Goes through yazHam so that a failed status still arrives with its body; yaz would not leave
// yayinSonucu the choice between returning the rows and throwing. The wait is raised to 180
// seconds.
QCoro::Task<DjYayinSonucu> DijitalIstemci::yayinla(Json govde, QString kimlik) const {
    QString yol = QStringLiteral("/dijital/gonderi/yayinla");
    const DjHamYanit y = co_await yazHam(std::move(yol), std::move(govde), 180s, std::move(kimlik));
    co_return yayinSonucu(y);
}

// Shares both the long wait and the rules of yayinSonucu with yayinla, so a change in that
// function alters publishing and editing alike.
QCoro::Task<DjYayinSonucu> DijitalIstemci::duzenle(Json govde, QString kimlik) const {
    QString yol = QStringLiteral("/dijital/gonderi/duzenle");
    const DjHamYanit y = co_await yazHam(std::move(yol), std::move(govde), 180s, std::move(kimlik));
    co_return yayinSonucu(y);
}

// Returns the time the post now has: the one the server stored if it names one, else the one asked
// for. That is why planlananZaman is copied into the body and kept.
QCoro::Task<QString> DijitalIstemci::tasi(qint64 id, QString planlananZaman, QString kimlik) const {
    Json govde{{"id", id}, {"planlanan_zaman", planlananZaman.toStdString()}};
    QString yol = QStringLiteral("/dijital/gonderi/tasi");
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::nullopt, std::move(kimlik));
    const QString saklanan = djS(azAlan(veri(zarf), "planlanan_zaman"));
    co_return saklanan.isEmpty() ? planlananZaman : saklanan;
}

QCoro::Task<DjKayit> DijitalIstemci::iptal(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/gonderi/iptal"), idGovdesi(id), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::sil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/gonderi/sil"), idGovdesi(id), std::move(kimlik));
}

// Calls another path than sil and allows 60 seconds, where sil and iptal leave the wait to
// kayitYaz's default.
QCoro::Task<DjKayit> DijitalIstemci::platformdanKaldir(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/gonderi/platformdan-kaldir"), idGovdesi(id), std::move(kimlik),
                    60s);
}

// Although it gives back data, this is sent as a write with a kimlik, not through veriGetir. The
// reading and its time are separate fields of the answer, and both go into the one record.
QCoro::Task<DjPlatformOkuma> DijitalIstemci::oku(qint64 id, QString kimlik) const {
    QString yol = QStringLiteral("/dijital/gonderi/oku");
    const Json zarf = co_await yaz(std::move(yol), idGovdesi(id), 60s, std::move(kimlik));
    const Json v = veri(zarf);
    co_return DjPlatformOkuma::json(azAlan(v, "okuma"), djS(azAlan(v, "okuma_at")));
}

QCoro::Task<DjMedya> DijitalIstemci::medyaYukle(QString dosyaYolu, QString kimlik) const {
    const QUrl koku = webKoku_;
    QString yol = QStringLiteral("/dijital/medya-yukle");
    // Stays empty: this upload sends the file without extra form fields, unlike dosyaYukle, whose
    // caller supplies them.
    QList<std::pair<QString, QString>> alanlar;
    const Json zarf =
        co_await yukle(std::move(yol), std::move(alanlar), std::move(dosyaYolu), std::move(kimlik));
    DjMedya m = DjMedya::json(veri(zarf), koku);
    // An upload's own path is its AI reference when the answer did not name one.
    if (m.rel.isEmpty()) {
        // Taking the path drops the host and any query. A path of "/uploads/a.jpg" then gives the
        // rel "uploads/a.jpg", as mid(1) removes the leading slash. A file kept elsewhere leaves
        // rel empty, so callers must allow for that.
        const QString yolu = QUrl(m.url).path();
        if (yolu.startsWith(QLatin1String("/uploads/")))
            m.rel = yolu.mid(1);
    }
    co_return m;
}

// The month is sent as given, even when empty; the customer and state filters go out only when
// set, with a cariId of 0 or less counting as not set.
QCoro::Task<DjTakvimAy> DijitalIstemci::takvim(QString ay, qint64 cariId, QString durum) const {
    const QUrl koku = webKoku_;
    Sorgu sorgu{{QStringLiteral("ay"), ay}};
    if (cariId > 0)
        sorgu.append({QStringLiteral("cari_id"), QString::number(cariId)});
    if (!durum.isEmpty())
        sorgu.append({QStringLiteral("durum"), durum});
    QString yol = QStringLiteral("/dijital/takvim");
    const Json v = co_await veriGetir(std::move(yol), std::move(sorgu));
    co_return DjTakvimAy::json(v, koku);
}

// Both ids are optional and independent: 0 for either drops just that filter. No root is copied,
// as DjPlan is read without one.
QCoro::Task<QList<DjPlan>> DijitalIstemci::planlar(QString ay, qint64 cariId, qint64 platformId) const {
    Sorgu sorgu{{QStringLiteral("ay"), ay}};
    if (cariId > 0)
        sorgu.append({QStringLiteral("cari_id"), QString::number(cariId)});
    if (platformId > 0)
        sorgu.append({QStringLiteral("platform_id"), QString::number(platformId)});
    QString yol = QStringLiteral("/dijital/planlar");
    const Json v = co_await veriGetir(std::move(yol), std::move(sorgu));
    co_return djKayitlar<DjPlan>(azAlan(v, "items"));
}

QCoro::Task<DjPlanMeta> DijitalIstemci::planlayiciMeta() const {
    QString yol = QStringLiteral("/dijital/planlayici/meta");
    const Json v = co_await veriGetir(std::move(yol));
    co_return DjPlanMeta::json(v);
}

QCoro::Task<DjKayit> DijitalIstemci::planKaydet(Json govde, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/plan/kaydet"), std::move(govde), std::move(kimlik));
}

// Sends the id and the new state alone, so the plan's other fields need not be at hand; planKaydet
// is the one that takes a whole body. The state text is passed on unchecked.
QCoro::Task<DjKayit> DijitalIstemci::planDurum(qint64 id, QString durum, QString kimlik) const {
    Json govde{{"id", id}, {"durum", durum.toStdString()}};
    return kayitYaz(QStringLiteral("/dijital/plan/durum"), std::move(govde), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::planSil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/plan/sil"), idGovdesi(id), std::move(kimlik));
}

// First half of the bulk plan: the rules go out and the proposed rows come back. They are of the
// type topluKaydet takes, so the list can be handed on after the user has changed it.
QCoro::Task<QList<DjTopluPlanSatiri>> DijitalIstemci::topluOnizleme(QString ay, QList<DjPlanKurali> kurallar,
                                                                    QString kimlik) const {
    Json govde{{"ay", ay.toStdString()}, {"kurallar", satirlar(kurallar)}};
    QString yol = QStringLiteral("/dijital/plan/toplu-onizleme");
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::nullopt, std::move(kimlik));
    co_return djKayitlar<DjTopluPlanSatiri>(azAlan(veri(zarf), "satirlar"));
}

// Second half of the bulk plan. The rows carry no customer or platform at this level, so both ids
// are sent once beside them. An empty list is still sent, as [], and the wait is 90 seconds.
QCoro::Task<DjKayit> DijitalIstemci::topluKaydet(qint64 cariId, qint64 platformId,
                                                 QList<DjTopluPlanSatiri> satirListesi,
                                                 QString kimlik) const {
    Json govde{{"cari_id", cariId}, {"platform_id", platformId}, {"satirlar", satirlar(satirListesi)}};
    return kayitYaz(QStringLiteral("/dijital/plan/toplu-kaydet"), std::move(govde), std::move(kimlik), 90s);
}

QCoro::Task<QList<DjGorevKolonu>> DijitalIstemci::gorevler(qint64 cariId, bool arsiv) const {
    Sorgu sorgu;
    if (cariId > 0)
        sorgu.append({QStringLiteral("cari_id"), QString::number(cariId)});
    // Always sent, and as a word, since query values are text: arsiv false gives "false" and does
    // not leave the field out.
    sorgu.append({QStringLiteral("arsiv"), arsiv ? QStringLiteral("true") : QStringLiteral("false")});
    QString yol = QStringLiteral("/dijital/gorevler");
    const Json v = co_await veriGetir(std::move(yol), std::move(sorgu));
    co_return djKayitlar<DjGorevKolonu>(azAlan(v, "kolonlar"));
}

QCoro::Task<DjKayit> DijitalIstemci::gorevKaydet(Json govde, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/gorev/kaydet"), std::move(govde), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::gorevDurum(qint64 id, QString durum, QString kimlik) const {
    Json govde{{"id", id}, {"durum", durum.toStdString()}};
    return kayitYaz(QStringLiteral("/dijital/gorev/durum"), std::move(govde), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::gorevSil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/gorev/sil"), idGovdesi(id), std::move(kimlik));
}

// The whole envelope goes to zarftan, not just its data part as in medyaYukle, so the result has
// the same DjKayit form as the plain writes.
QCoro::Task<DjKayit> DijitalIstemci::dosyaYukle(QList<std::pair<QString, QString>> alanlar, QString dosyaYolu,
                                                QString kimlik) const {
    QString yol = QStringLiteral("/dijital/dosyalar/yukle");
    const Json zarf =
        co_await yukle(std::move(yol), std::move(alanlar), std::move(dosyaYolu), std::move(kimlik));
    co_return DjKayit::zarftan(zarf);
}

// Adds a link to the archive where dosyaYukle adds a file. Both texts are trimmed but not checked,
// so a blank url goes out as an empty text and the answer to it is the server's.
QCoro::Task<DjKayit> DijitalIstemci::linkEkle(qint64 cariId, QString dosyaAdi, QString url,
                                              QString kimlik) const {
    Json govde{{"cari_id", cariId},
               {"dosya_adi", dosyaAdi.trimmed().toStdString()},
               {"url", url.trimmed().toStdString()}};
    return kayitYaz(QStringLiteral("/dijital/dosyalar/link-ekle"), std::move(govde), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::dosyaSil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/dosyalar/sil"), idGovdesi(id), std::move(kimlik));
}

QCoro::Task<QList<DjUrun>> DijitalIstemci::urunler(QString q) const {
    const QUrl koku = webKoku_;
    Sorgu sorgu;
    if (const QString t = q.trimmed(); !t.isEmpty())
        sorgu.append({QStringLiteral("q"), t});
    QString yol = QStringLiteral("/dijital/ai/urunler");
    const Json zarf = co_await getir(std::move(yol), std::move(sorgu));
    const Json &d = azAlan(zarf, "data");
    // The list may be "data" itself or sit inside it. A pointer is used because a reference could
    // not be moved to the inner list; what it points to belongs to zarf, which must stay alive
    // until the loop ends.
    const Json *liste = &d;
    for (const char *anahtar : {"results", "items"})
        if (const Json &v = azAlan(d, anahtar); !v.is_null()) {
            // The first key that is not null wins, "results" before "items". An empty "results"
            // counts as found, so {"results": [], "items": [5]} gives no products.
            liste = &v;
            break;
        }
    QList<DjUrun> l;
    for (const Json &o : djL(*liste))
        l << DjUrun::json(o, koku);
    co_return l;
}

// The request is passed through as the caller built it. An answer without a usable object is
// thrown by aiNesnesi as an open outcome, so the caller can't take it for a plain refusal.
QCoro::Task<DjAiTaslak> DijitalIstemci::taslak(Json istek, QString kimlik) const {
    QString yol = QStringLiteral("/dijital/ai/taslak");
    const Json zarf = co_await yaz(std::move(yol), std::move(istek), 180s, std::move(kimlik));
    co_return DjAiTaslak::json(
        aiNesnesi(zarf, "draft", QStringLiteral("Zelpa AI geçerli bir taslak döndürmedi.")));
}

// Allows 300 seconds, more than the 180 of taslak. The root is copied before that long wait and
// handed to the reader with the image object.
QCoro::Task<DjAiGorsel> DijitalIstemci::gorsel(Json istek, QString kimlik) const {
    const QUrl koku = webKoku_;
    QString yol = QStringLiteral("/dijital/ai/gorsel");
    const Json zarf = co_await yaz(std::move(yol), std::move(istek), 300s, std::move(kimlik));
    co_return DjAiGorsel::json(
        aiNesnesi(zarf, "image", QStringLiteral("Zelpa AI geçerli bir görsel döndürmedi.")), koku);
}

// Here the record is read straight from the data part, without the object check of aiNesnesi, so a
// missing image has to be noticed on the returned record. topluUret does the same.
QCoro::Task<DjGorselYenileme> DijitalIstemci::gorselYenile(qint64 gonderiId, QString kimlik) const {
    const QUrl koku = webKoku_;
    Json govde{{"gonderi_id", gonderiId}};
    QString yol = QStringLiteral("/dijital/ai/gorsel-yenile");
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), 300s, std::move(kimlik));
    co_return DjGorselYenileme::json(veri(zarf), koku);
}

QCoro::Task<DjTopluUretim> DijitalIstemci::topluUret(Json istek, QString kimlik) const {
    const QUrl koku = webKoku_;
    QString yol = QStringLiteral("/dijital/ai/toplu-uret");
    const Json zarf = co_await yaz(std::move(yol), std::move(istek), 300s, std::move(kimlik));
    co_return DjTopluUretim::json(veri(zarf), koku);
}

QCoro::Task<DjAiOnaySonucu> DijitalIstemci::aiOnay(QList<qint64> ids, QString aksiyon, QString sebep,
                                                   QString kimlik) const {
    // "ids" begins as an array, so an empty selection is sent as [] and not as null.
    Json govde{{"ids", Json::array()}, {"aksiyon", aksiyon.toStdString()}};
    for (qint64 id : ids)
        govde["ids"].push_back(id);
    // A reason of blanks only is treated as none and the field is left out; otherwise the trimmed
    // text is sent.
    if (const QString t = sebep.trimmed(); !t.isEmpty())
        govde["sebep"] = t.toStdString();
    QString yol = QStringLiteral("/dijital/ai/onay");
    // A large batch takes the server a while, and a decision that timed out is published all the
    // same: a longer wait than the shared 15 s keeps it from ending uncertain.
    const Sure alim = std::chrono::milliseconds(kAiOnaySuresi);
    const DjHamYanit y = co_await yazHam(std::move(yol), std::move(govde), alim, std::move(kimlik));
    // Read before the outcome is judged, because the check below looks for its keys. With a 200
    // whose success is false, an "atlanan" or "etkilenen" field makes it an answer; without either
    // it is thrown. From 400 up a failure is thrown even if the fields are there.
    const Json v = y.veri();
    // A decision that skipped some posts is an answer, though "success" is false.
    if (!y.basarili() && (y.durum >= 400 || !(v.contains("atlanan") || v.contains("etkilenen"))))
        throw y.hata();
    // Reaching this line does not mean that the whole batch went through: the caller has to look
    // at the skipped posts in the record.
    co_return DjAiOnaySonucu::json(y.mesaj(), v);
}

} // namespace tarvix
