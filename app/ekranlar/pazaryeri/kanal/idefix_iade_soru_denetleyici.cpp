/*
 * Reads the question list's JSON into IdfSoru records and runs the two writes of the questions
 * tab. A typed answer passes from cevapla, which builds the body, to cevapYaz, which compares it
 * with the open body of the same key, takes the lock and hands the started write to bitir.
 * ayniyiGonder feeds the stored body of an open answer into the same cevapYaz, so both ways obey
 * one rule. The filter setters change a query field and start a load, and sorgu puts the fields
 * together.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

using namespace std::chrono_literals;

const QString kOnek = QStringLiteral("idfs:");
const QString kCevapYolu = QStringLiteral("/kanal-idefix/soru/cevapla");
// Used both by cevapYaz for a new answer and by cevapGonderimi for one rebuilt from its record;
// the two must stay alike.
constexpr std::chrono::milliseconds kCevapAlimi = 140s;

KanalAkisi::Gonderim cevapGonderimi(const KanalIstemci &istemci, const Json &govde) {
    return idfAkisGonderimi(istemci, kCevapYolu, govde, IdefixSoruDenetleyici::kCevapOnerisi, kCevapAlimi);
}

QString govdeMetni(const Json &govde, const char *anahtar) {
    return azS(azAlan(govde, anahtar));
}

// Null gives nullopt, any other value a present text, even an empty one. mesaj() and tarih()
// choose by presence, not by emptiness.
std::optional<QString> belkiMetin(const Json &j, const char *anahtar) {
    const Json &v = azAlan(j, anahtar);
    if (v.is_null())
        return std::nullopt;
    return azS(v);
}

} // namespace

IdfSoru IdfSoru::fromJson(const Json &j) {
    IdfSoru s;
    s.tur = azS(azAlan(j, "tur"));
    s.soruId = azS(azAlan(j, "soru_id"));
    // Only a JSON true counts as answered; the number 1 or the text "true" leaves the flag false.
    s.cevaplandi = azAlan(j, "cevaplandi") == Json(true);
    s.soru = azS(azAlan(j, "soru"));
    s.sonMesaj = belkiMetin(j, "son_mesaj");
    s.soruTarih = azS(azAlan(j, "soru_tarih"));
    s.sonMesajTarih = belkiMetin(j, "son_mesaj_tarih");
    s.orderNumber = azS(azAlan(j, "order_number"));
    s.konu = azS(azAlan(j, "konu"));
    s.urunAd = azS(azAlan(j, "urun_ad"));
    s.musteriAd = azS(azAlan(j, "musteri_ad"));
    s.cevap = azS(azAlan(j, "cevap"));
    s.cevapTarih = azS(azAlan(j, "cevap_tarih"));
    return s;
}

QString IdfSoru::ad() const {
    return siparisMi() ? QStringLiteral("#") + orderNumber +
                             (konu.isEmpty() ? QString() : QStringLiteral(" · ") + konu)
                       : urunAd;
}

QString IdfSoru::baslik() const {
    return ad() + QStringLiteral(" · ") + musteriAd + QStringLiteral(" · ") + azTarih(tarih());
}

// A product question keeps showing its own text even when son_mesaj came filled; only an order
// thread moves on to its last message.
QString IdfSoru::mesaj() const {
    return siparisMi() && sonMesaj ? *sonMesaj : soru;
}

// Unlike mesaj(), this does not ask for the type: a last message's date wins for a product
// question too.
QString IdfSoru::tarih() const {
    return sonMesajTarih ? *sonMesajTarih : soruTarih;
}

IdefixSoruDenetleyici::IdefixSoruDenetleyici(Kapsayici &oturum, QObject *ust,
                                             std::shared_ptr<BekleyenYazmalar> bekleyen)
    : KanalSekmeDenetleyici(oturum,
                            {.listeYolu = QStringLiteral("/kanal-idefix/sorular"),
                             .onek = kOnek,
                             .bekleyenAnahtari = "bekleyen",
                             .belirsizMetni = idfBelirsizMetni},
                            std::move(bekleyen), ust) {
    // Must stay in this constructor's body: while the base is being built, virtual calls do not
    // yet reach overrides such as kayittanGonderim.
    bekleyenleriAl();
}

KanalAkisi::Gonderim IdefixSoruDenetleyici::kayittanGonderim(const QString &, const Json &,
                                                             const Json &govde) const {
    return cevapGonderimi(istemci(), govde);
}

QList<IdfSoru> IdefixSoruDenetleyici::sorular() const {
    return listeSatirlari<IdfSoru>("sorular");
}

AzSorgu IdefixSoruDenetleyici::sorgu() const {
    AzSorgu q;
    kanalSorguyaEkle(q, QStringLiteral("tur"), tur_);
    // Appended without a test, so the status is in the query even when it is empty; it starts as
    // "bekleyen".
    q.append({QStringLiteral("durum"), durum_});
    aramaEkle(q);
    return q;
}

// Being answered is not enough: an order thread may show an earlier answer with other words, which
// must not settle this one. The sent text was trimmed in cevapla, so only the list's side is
// trimmed here.
bool IdefixSoruDenetleyici::listedeYapildi(const QString &anahtar, const QString &, const Json &govde) const {
    for (const IdfSoru &q : sorular())
        if (q.anahtar() == anahtar)
            return q.cevaplandi && q.cevap.trimmed() == govdeMetni(govde, "cevap");
    // A question that is not in the loaded list proves nothing, so its answer stays open.
    return false;
}

void IdefixSoruDenetleyici::turSec(const QString &tur) {
    tur_ = tur;
    yukleBaslat();
}

void IdefixSoruDenetleyici::durumSec(const QString &durum) {
    durum_ = durum;
    yukleBaslat();
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::cevapla(IdfSoru soru, QString metin) {
    // An early exit only; the lock itself is taken in cevapYaz.
    if (mesgul() || !cevapGecerli(metin))
        co_return std::nullopt;
    // This body is what cevapYaz compares with the open one. As the text is trimmed, " Tamam " and
    // "Tamam" give the same body and count as the same answer.
    Json govde{{"tur", soru.tur.toStdString()},
               {"soru_id", soru.soruId.toStdString()},
               {"cevap", metin.trimmed().toStdString()}};
    QCoro::Task<std::optional<KanalYazimSonucu>> t =
        cevapYaz(soru.anahtar(), std::move(govde), soru.baslik());
    co_return co_await std::move(t);
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::cevapYaz(QString anahtar, Json govde,
                                                                             QString baslik) {
    // An open answer of this question: only the same text goes again; another one waits.
    if (const std::optional<Json> acik = acikGovde(anahtar); acik && *acik != govde)
        co_return KanalYazimSonucu{KanalSonuc::hata, kAcikBekliyor};
    // Taken after the comparison, so a refused text leaves without ever holding the lock.
    if (!kilitAl())
        co_return std::nullopt;
    // The heading travels in ek beside the body, so acikCevap can name an open answer whose
    // question is not in the list.
    QCoro::Task<KanalYazimSonucu> is = akistaYaz({.anahtar = anahtar,
                                                  .yol = kCevapYolu,
                                                  .govde = std::move(govde),
                                                  .oneri = kCevapOnerisi,
                                                  .alim = kCevapAlimi,
                                                  .ek = Json{{"baslik", baslik.toStdString()}}});
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::acikta, QStringLiteral("Yanıt gönderildi"), anahtar);
    co_return co_await std::move(son);
}

QList<IdefixSoruDenetleyici::AcikCevap> IdefixSoruDenetleyici::acikCevaplar() const {
    QList<AcikCevap> l;
    for (const AcikYazim &a : acikYazimlar())
        if (std::optional<AcikCevap> c = acikCevap(a.anahtar))
            l.append(*c);
    return l;
}

std::optional<IdefixSoruDenetleyici::AcikCevap>
IdefixSoruDenetleyici::acikCevap(const QString &anahtar) const {
    const std::optional<Json> govde = acikGovde(anahtar);
    if (!govde)
        return std::nullopt;
    return AcikCevap{anahtar, govdeMetni(*govde, "tur"), govdeMetni(*govde, "soru_id"),
                     govdeMetni(*govde, "cevap"), govdeMetni(akis(anahtar)->ek(), "baslik")};
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::ayniyiGonder(QString anahtar) {
    // The body sent is the open one itself, so the comparison in cevapYaz lets it through.
    std::optional<Json> govde = acikGovde(anahtar);
    if (mesgul() || !govde)
        co_return std::nullopt;
    // Read before the key is moved into the call below.
    QString baslik = govdeMetni(akis(anahtar)->ek(), "baslik");
    QCoro::Task<std::optional<KanalYazimSonucu>> t =
        cevapYaz(std::move(anahtar), std::move(*govde), std::move(baslik));
    co_return co_await std::move(t);
}

QCoro::Task<std::optional<KanalYazimSonucu>> IdefixSoruDenetleyici::senkron() {
    if (!kilitAl())
        co_return std::nullopt;
    // Goes by duzYaz rather than akistaYaz: there is no question key and no open body to compare
    // with.
    QCoro::Task<KanalYazimSonucu> is = duzYaz(
        QStringLiteral("senkron"), QStringLiteral("/kanal-idefix/soru/senkron"), Json{{"tam", "1"}},
        QStringLiteral(
            "Senkron sunucuda sürüyor olabilir. Bir süre bekleyip \"Yenile\" ile sonucu kontrol edin."),
        190s);
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::acikta, QStringLiteral("İşlem tamamlandı"));
    co_return co_await std::move(son);
}

} // namespace tarvix
