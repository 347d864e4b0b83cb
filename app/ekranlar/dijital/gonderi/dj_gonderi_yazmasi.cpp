/*
 * Sends a new post or an edit through the shared uncertain-write flow and supplies the lookup that
 * settles a send whose outcome stayed open. The constructor builds that lookup, names the pending
 * entry, then takes up a write left over under the same name. A send passes the flow both the body
 * and a function that can send it, and the same kind of function is rebuilt from a stored body on
 * restore. For a new post the lookup searches a calendar month; for an edit it reads the post
 * itself. No value from the lookup means the write could not be found.
 */
#include "app/ekranlar/dijital/gonderi/dj_gonderi_yazmasi.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

QString metin(const Json &g, const char *anahtar) {
    const Json &v = azAlan(g, anahtar);
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : djS(v);
}

// The returned function holds its own copy of the body and takes the request id as an argument, so
// the flow can call it after the caller's body is gone and decides itself which id goes out.
std::function<QCoro::Task<DjYayinSonucu>(QString)> gonderim(const DijitalIstemci &istemci, bool duzenleme,
                                                            const Json &govde) {
    if (duzenleme)
        return istemci.gonderim<DjYayinSonucu>(
            [govde](const DijitalIstemci &c, QString kimlik) { return c.duzenle(govde, std::move(kimlik)); });
    return istemci.gonderim<DjYayinSonucu>(
        [govde](const DijitalIstemci &c, QString kimlik) { return c.yayinla(govde, std::move(kimlik)); });
}

// The month a body's post lands in: its planned time's, else this month's.
QString ayi(const Json &govde) {
    const QString z = metin(govde, "zamanlama");
    // The planned time starts with the year and month, so "2025-03-14 09:05" gives "2025-03".
    // "hemen" and texts shorter than seven characters fall through to the current month.
    if (z != u"hemen" && z.size() >= 7)
        return z.left(7);
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
}

QCoro::Task<std::optional<DjYayinSonucu>> yeniyiGeriOku(DijitalIstemci istemci, Json govde) {
    const QString ay = ayi(govde);
    const QString durum;
    const DjTakvimAy a = co_await istemci.takvim(ay, 0, durum);
    co_return DjGonderiYazmasi::takvimdeBul(govde, a);
}

QCoro::Task<std::optional<DjYayinSonucu>> duzenlemeyiGeriOku(DijitalIstemci istemci, Json govde) {
    const qint64 id = djI(azAlan(govde, "id"));
    const DjGonderiDetay g = co_await istemci.detay(id);
    const QString z = metin(govde, "zamanlama");
    // Only the server's text is trimmed, so the body's caption has to be trimmed already to match.
    // The time is compared as a prefix: a body's "2025-03-14 09:05" also matches a stored
    // "2025-03-14 09:05:00". An immediate edit is recognised by its caption alone.
    if (g.metin.trimmed() != metin(govde, "caption") || (z != u"hemen" && !g.planlananZaman.startsWith(z)))
        co_return std::nullopt;
    DjYayinSonucu r{.basarili = true,
                    .mesaj = QStringLiteral("Değişiklik sunucuda bulundu."),
                    .scheduled = z != u"hemen"};
    r.sonuc << DjYayinSatiri{.ok = true, .hesap = g.kullaniciAdi, .gonderiId = g.id};
    co_return r;
}

} // namespace

DjGonderiYazmasi::DjGonderiYazmasi(Kapsayici &oturum, qint64 duzenleId, QObject *ust)
    : QObject(ust), oturum_(oturum), duzenleId_(duzenleId) {
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    const bool duzenleme = duzenleId_ > 0;
    // The request id parameter stays unnamed because the lookup works on content only. The client
    // is captured by value, and the coroutines called below receive copies of their own.
    Akis::GovdeliSonuclandirma sorgu =
        [istemci, duzenleme](QString, Json govde) -> QCoro::Task<std::optional<DjYayinSonucu>> {
        // A write held without its body cannot be looked for: the question cannot tell.
        if (govde.empty())
            throw DjHata(ModulHatasi::kBeklenmeyen, std::nullopt, ApiErrorKind::unknown);
        return duzenleme ? duzenlemeyiGeriOku(istemci, std::move(govde))
                         : yeniyiGeriOku(istemci, std::move(govde));
    };
    akis_ = new Akis({}, std::move(sorgu), dijitalAkisAyari(!duzenleme), this);
    // The file and key have to be set before the restore below, which looks up the pending write
    // under them.
    akis_->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), anahtar(duzenleId_));
    // A publish left open by the last run (or a composer closed meanwhile) comes back open.
    akis_->bekleyeniGeriYukle(
        [istemci, duzenleme](const Json &g) { return gonderim(istemci, duzenleme, g); });
    // Connected after the restore, so a change signalled while restoring is not passed on; the
    // restored state is read through akis().
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &DjGonderiYazmasi::degisti);
}

DjGonderiYazmasi::~DjGonderiYazmasi() = default;

QString DjGonderiYazmasi::anahtar(qint64 duzenleId) {
    return duzenleId > 0 ? QStringLiteral("gonderi:") + QString::number(duzenleId)
                         : QStringLiteral("gonderi:yeni");
}

QCoro::Task<std::optional<DjYayinSonucu>> DjGonderiYazmasi::gonder(Json govde) {
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    // Built before the next line moves govde away. In the opposite order the send function would
    // copy a moved-from body.
    Akis::Gonderim g = gonderim(istemci, duzenleId_ > 0, govde);
    co_return co_await akis_->yaz(std::move(govde), std::move(g));
}

// Matches the body's accounts one by one against the month's posts and reports a row for each.
// With accounts 3 and 5 sent and only 3 in the calendar, the result has one good and one failed
// row and basarili is false. With neither there, or with an empty account list, there is no result
// at all.
std::optional<DjYayinSonucu> DjGonderiYazmasi::takvimdeBul(const Json &govde, const DjTakvimAy &ay) {
    const QString caption = metin(govde, "caption");
    const QString z = metin(govde, "zamanlama");
    DjYayinSonucu r{
        .basarili = true, .scheduled = z != u"hemen", .onay = djI(azAlan(govde, "onay_gerekli")) == 1};
    int bulunan = 0;
    // Kept in a local for the whole search, because o points into this list.
    const QList<DjTakvimOgesi> ogeler = ay.tumOgeler();
    const Json &idler = azAlan(govde, "hesap_ids");
    if (!idler.is_array())
        return std::nullopt;
    for (const Json &idj : idler) {
        const qint64 hid = djI(idj);
        const DjTakvimOgesi *o = nullptr;
        // The first post that fits wins. Account, trimmed caption and, for a scheduled post, the
        // start of the planned time must all agree.
        for (const DjTakvimOgesi &x : ogeler)
            if (x.isGonderi() && djI(azAlan(x.ham, "hesap_id")) == hid && x.metin.trimmed() == caption &&
                (z == u"hemen" || x.planlananZaman.startsWith(z))) {
                o = &x;
                break;
            }
        if (o) {
            ++bulunan;
            r.sonuc << DjYayinSatiri{.ok = true,
                                     .mesaj = QStringLiteral("Takvimde bulundu"),
                                     .hesap = o->kullaniciAdi,
                                     .gonderiId = o->id};
        } else {
            // One missing account is enough to clear the overall success. The row carries no
            // account name, since the name is taken from a calendar post and none was found.
            r.basarili = false;
            r.sonuc << DjYayinSatiri{.ok = false, .mesaj = QStringLiteral("Takvimde bulunamadı")};
        }
    }
    if (bulunan == 0)
        return std::nullopt;
    r.mesaj = QStringLiteral("Gönderi takvimde bulundu.");
    return r;
}

} // namespace tarvix
