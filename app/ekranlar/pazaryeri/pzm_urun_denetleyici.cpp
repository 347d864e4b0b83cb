/*
 * Runs the paged product list of one channel and the writes that start from its rows. Stock and
 * price texts are held per product id, while write flows and their bodies are held per mapping id.
 * An edit goes through hazirla, which yields a plan or a notice, then gonder, satirYaz and
 * gonderIs, where a flow sends it and the result comes back as a notice. Flows record body and
 * search text in the pending store, so the constructor can take them up again. While a stock or
 * price write has an unknown outcome, kontrolEt has to settle it before different values can go.
 */
#include "app/ekranlar/pazaryeri/pzm_urun_denetleyici.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"

#include <cmath>
#include <memory>

namespace tarvix {

namespace {

const QString kGonderilemedi = QStringLiteral("Gönderilemedi");
const QString kSonucBelirsiz = QStringLiteral("Sonuç belirsiz");

// Without an error the message stays empty, so the title alone carries the notice.
PzmUrunBildirimi hataBildirimi(const QString &baslik, const std::optional<PzmHata> &hata) {
    return PzmUrunBildirimi{baslik, hata ? hata->message() : QString(), true};
}

// Half a hundredth is the tolerance, so 249.90 matches 249.904 but not 249.91. A missing price
// matches nothing.
bool ayniFiyat(std::optional<double> a, double b) {
    return a && std::abs(*a - b) < 0.005;
}

// An absent key gives no value, which is not the same as 0: a body with "stok" 0 sends zero, one
// without it leaves the stock out of the request.
std::optional<qint64> tamSayi(const Json &govde, const char *k) {
    return govde.is_object() && govde.contains(k) ? std::optional<qint64>(crI(govde[k])) : std::nullopt;
}

std::optional<double> sayi(const Json &govde, const char *k) {
    return govde.is_object() && govde.contains(k) ? std::optional<double>(crD(govde[k])) : std::nullopt;
}

// These prefixes are part of the stored keys, so changing one would leave earlier records
// unrecognised. Neither is a prefix of the other, since ':' and '-' differ right after "pzm-urun",
// and bekleyenleriAl relies on that to tell the two kinds apart.
const char *const kStokFiyat = "pzm-urun:";
const char *const kDurum = "pzm-urun-durum:";

// The sends rebuilt from a stored body, so a resend after a restart is the same request.
PzmUrunlerDenetleyici::Akis::Eylem stokFiyatEylemi(const PzmUrunIslemci &islemci, const QString &kanal,
                                                   qint64 m, const Json &g) {
    // Everything is captured by value and nothing refers to the controller, so the send can still
    // run after the controller is gone. The request id comes in from the flow.
    return [islemci, kanal, m, fiyat = sayi(g, "fiyat"), stok = tamSayi(g, "stok")](QString id) {
        return islemci.stokFiyat(kanal, m, fiyat, std::move(id), stok);
    };
}

PzmUrunlerDenetleyici::DurumAkisi::Eylem durumEylemi(const PzmUrunIslemci &islemci, const QString &kanal,
                                                     qint64 m, const Json &g) {
    return [islemci, kanal, m, aktif = crB(azAlan(g, "aktif")), stok = tamSayi(g, "stok")](QString id) {
        return islemci.durum(kanal, m, aktif, std::move(id), stok);
    };
}

} // namespace

// Unset parts are left out rather than written as null. gonderIs and hazirla compare this body to
// decide whether a write is the same one, so it holds just what is sent: stock 5 alone gives
// mapping_id and stok, while the search text and the typed price text stay outside.
Json PzmGonderimPlani::govde() const {
    Json g{{"mapping_id", mappingId}};
    if (stok)
        g["stok"] = *stok;
    if (fiyat)
        g["fiyat"] = *fiyat;
    return g;
}

// An unknown stock becomes an empty text, a stock of zero becomes "0".
QString pzmStokMetni(std::optional<qint64> stok) {
    return stok ? QString::number(*stok) : QString();
}

// A partial success carries the error flag, although one of its parts may have been accepted.
PzmUrunBildirimi pzmStokFiyatBildirimi(const PzmStokFiyatSonucu &sonuc) {
    const bool kismen = sonuc.kismenBasarisiz();
    return PzmUrunBildirimi{kismen ? QStringLiteral("Kısmen gönderildi") : QStringLiteral("Gönderildi"),
                            sonuc.mesaj, kismen};
}

// The base takes the channel code before kanal is moved into its member, so the order of the
// initialisers matters. Without a store passed in, the one from pzmBekleyenDosyasi is used.
PzmUrunlerDenetleyici::PzmUrunlerDenetleyici(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler,
                                             QObject *ust, std::shared_ptr<BekleyenYazmalar> bekleyen)
    : SayfaliListe(pzmUrunlerProvider(oturum), PzmUrunAnahtari{kanal.kod, QString(), 1}, ust),
      oturum_(oturum), islemci_(pzmUrunIslemciProvider(oturum)), kanal_(std::move(kanal)), izinler_(izinler),
      mesgul_(new SatirMesgulleri(this)),
      bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaGecikmesiMs));
    connect(this, &SayfaliListeTemeli::degisti, this, &PzmUrunlerDenetleyici::listeDegisti);
    connect(mesgul_, &SatirMesgulleri::degisti, this, &PzmUrunlerDenetleyici::guncellendi);
    bekleyenleriAl();
    // Called once by hand so that a page the list already holds gets its fields without waiting
    // for a change signal.
    listeDegisti();
}

// For a channel code "abc" and mapping 42 the stock and price key is "pzm-urun:abc:42". The
// channel is in the key because bekleyenleriAl picks its own records out of the store by it.
QString PzmUrunlerDenetleyici::anahtar(const char *tur, qint64 mappingId) const {
    return QLatin1String(tur) + kanal_.kod + u':' + QString::number(mappingId);
}

// Builds a flow from a body, both for a new write and for a stored one. The insert replaces the
// map entry without touching the flow that was there, so a caller that replaces one must dispose
// of it first. The flow and its body go into two maps under the same id and have to change
// together.
PzmUrunlerDenetleyici::Akis *PzmUrunlerDenetleyici::stokFiyatAkisiKur(qint64 m, const Json &govde,
                                                                      const QString &arama) {
    const PzmUrunIslemci islemci = islemci_;
    const QString kanal = kanal_.kod;
    const PzmIstemci istemci = islemci_.istemci();
    auto *akis = new Akis(stokFiyatEylemi(islemci, kanal, m, govde), [istemci, kanal, arama, m, govde]() {
        return pzmStokFiyatKontrol(istemci, kanal, arama, m, govde);
    });
    akis->setParent(this);
    // The search text travels beside the body, not in it: the status check needs it after a
    // restart, but it must not affect whether two bodies are equal.
    akis->govdeAyarla(govde, Json{{"arama", arama.toStdString()}});
    akis->bekleyenDosyasiAyarla(bekleyen_, anahtar(kStokFiyat, m));
    akislar_.insert(m, akis);
    akisGovdeleri_.insert(m, govde);
    return akis;
}

// Works as stokFiyatAkisiKur does, but with its own maps and key prefix, so an open status change
// and an open stock or price write of one listing do not displace each other.
PzmUrunlerDenetleyici::DurumAkisi *PzmUrunlerDenetleyici::durumAkisiKur(qint64 m, const Json &govde,
                                                                        const QString &arama) {
    const PzmUrunIslemci islemci = islemci_;
    const QString kanal = kanal_.kod;
    const PzmIstemci istemci = islemci_.istemci();
    const bool aktif = crB(azAlan(govde, "aktif"));
    auto *akis = new DurumAkisi(durumEylemi(islemci, kanal, m, govde), [istemci, kanal, arama, m, aktif]() {
        return pzmUrunDurumKontrol(istemci, kanal, arama, m, aktif);
    });
    akis->setParent(this);
    akis->govdeAyarla(govde, Json{{"arama", arama.toStdString()}});
    akis->bekleyenDosyasiAyarla(bekleyen_, anahtar(kDurum, m));
    durumAkislari_.insert(m, akis);
    durumGovdeleri_.insert(m, govde);
    return akis;
}

void PzmUrunlerDenetleyici::bekleyenleriAl() {
    // What an earlier run left open comes back as open, under its stored id: only the status
    // check, then the same body under the same id, may follow.
    const QString sf = QLatin1String(kStokFiyat) + kanal_.kod + u':';
    const QString dr = QLatin1String(kDurum) + kanal_.kod + u':';
    for (const auto &[k, kayit] : bekleyen_->hepsi()) {
        const bool stokFiyat = k.startsWith(sf);
        if (!stokFiyat && !k.startsWith(dr))
            continue;
        const qint64 m = crI(azAlan(kayit.govde, "mapping_id"));
        // The key is rebuilt from the body and must match the stored one. A record filed under
        // mapping 42 whose body says 43 is skipped, so it cannot be resent for the wrong listing.
        if (m < 1 || k != anahtar(stokFiyat ? kStokFiyat : kDurum, m))
            continue;
        const QString arama = crS(azAlan(kayit.ek, "arama"));
        const PzmUrunIslemci islemci = islemci_;
        const QString kanal = kanal_.kod;
        // The flow is first built as for a new write, then takes over the stored record. The
        // function given to it rebuilds the send from the body it is handed.
        if (stokFiyat)
            stokFiyatAkisiKur(m, kayit.govde, arama)->bekleyeniAl([islemci, kanal, m](const Json &g) {
                return stokFiyatEylemi(islemci, kanal, m, g);
            });
        else
            durumAkisiKur(m, kayit.govde, arama)->bekleyeniAl([islemci, kanal, m](const Json &g) {
                return durumEylemi(islemci, kanal, m, g);
            });
    }
}

PzmUrunlerDenetleyici::~PzmUrunlerDenetleyici() {
    // Writes still running finish on their own; their answers reach no one.
    for (const QPointer<Akis> &a : std::as_const(akislar_))
        if (a)
            a->dispose();
}

void PzmUrunlerDenetleyici::izinlerAyarla(const PzmIzinler &izinler) {
    izinler_ = izinler;
    Q_EMIT guncellendi();
}

// While a load runs no error counts. After that the list's own load error goes before one from
// refreshing a page that is still shown.
std::exception_ptr PzmUrunlerDenetleyici::sayilanHata() const {
    if (yukleniyor())
        return nullptr;
    const std::exception_ptr h = SayfaliListe::hata();
    return h ? h : yenilemeHatasi();
}

bool PzmUrunlerDenetleyici::satirlariDusurur(std::exception_ptr hata) const {
    return pzmKapiReddi(hata);
}

// The returned fields are not needed here; the calls create missing entries and bring the server's
// values into existing ones before the screen redraws. Entries of rows on other pages are left
// alone, so text typed there stays.
void PzmUrunlerDenetleyici::listeDegisti() {
    if (sonSayfa())
        for (const PzmUrun &u : std::as_const(sonSayfa()->urunler)) {
            stokAlani(u);
            fiyatAlani(u);
        }
    Q_EMIT guncellendi();
}

// The title is for old rows shown over a failed load, so it is empty unless there is both a kept
// page and an error that counts.
QString PzmUrunlerDenetleyici::eskiVeriBasligi() const {
    if (!sonSayfa() || !sayilanHata())
        return {};
    if (!arama().isEmpty())
        return u'"' + arama() + QStringLiteral("\" araması alınamadı");
    return QStringLiteral("Ürün listesi alınamadı");
}

// Rounds up: with a page size of 50, 100 products give 2 pages and 101 give 3. An empty or not yet
// loaded list still counts as one page.
int PzmUrunlerDenetleyici::sayfaSayisi() const {
    const qint64 toplam = sonSayfa() ? sonSayfa()->toplam : 0;
    return toplam <= 0 ? 1 : int((toplam + kSayfaBoyu - 1) / kSayfaBoyu);
}

void PzmUrunlerDenetleyici::aramaUygula(const QString &metin) {
    filtrele(aramayla(sorgu(), metin.trimmed()));
}

void PzmUrunlerDenetleyici::sayfaSec(int sayfa) {
    sayfayaGit(std::max(1, sayfa));
}

// Needs the edit right and a listing on the marketplace; a missing mapping id counts as 0 and
// fails.
bool PzmUrunlerDenetleyici::duzenlenebilir(const PzmUrun &u) const {
    return izinler_.pazaryeriDuzenle && u.mappingId.value_or(0) >= 1;
}

// Keeps the user's text apart from the last server text. With server "5" and typed "8", a server
// change to "6" leaves "8" in the field and moves the comparison value to "6"; an untouched field
// would show "6". The reference points into the hash, so don't hold it across another insert into
// the same map.
PzmUrunAlani &PzmUrunlerDenetleyici::alan(QHash<qint64, PzmUrunAlani> &harita, qint64 id,
                                          const QString &sunucu) {
    auto it = harita.find(id);
    if (it == harita.end())
        return *harita.insert(id, PzmUrunAlani{sunucu, sunucu});
    // A server change replaces the text only where the user has not typed.
    if (it->sunucuMetni != sunucu && !it->degisti())
        it->metin = sunucu;
    // Must come after the test above, which asks whether the user had typed against the old server
    // text. Set earlier, an untouched field would look edited and keep its old value.
    it->sunucuMetni = sunucu;
    return *it;
}

// Keyed by the product id, not the mapping id, so a row without a listing has a field too.
PzmUrunAlani &PzmUrunlerDenetleyici::stokAlani(const PzmUrun &u) {
    return alan(stoklar_, u.id, pzmStokMetni(u.stok));
}

PzmUrunAlani &PzmUrunlerDenetleyici::fiyatAlani(const PzmUrun &u) {
    return alan(fiyatlar_, u.id, pzmFiyatMetni(u.satisFiyat));
}

bool PzmUrunlerDenetleyici::degisti(const PzmUrun &u) {
    return stokAlani(u).degisti() || fiyatAlani(u).degisti();
}

// Returns the stock and price flow only when its outcome still needs a status check. An unknown id
// and a flow already deleted both give null.
PzmUrunlerDenetleyici::Akis *PzmUrunlerDenetleyici::acikAkis(qint64 mappingId) const {
    Akis *a = akislar_.value(mappingId);
    return a && a->kontrolGerekli() ? a : nullptr;
}

// Turns the two fields of a row into a plan without sending anything. An empty notice means there
// is nothing to do, a filled one says why the values were refused.
std::variant<PzmGonderimPlani, PzmUrunBildirimi> PzmUrunlerDenetleyici::hazirla(const PzmUrun &u) {
    if (u.mappingId.value_or(0) < 1)
        return PzmUrunBildirimi{};
    // Both references can be held together because the fields live in two separate maps; creating
    // the price field does not move the stock field.
    const PzmUrunAlani &stok = stokAlani(u);
    const PzmUrunAlani &fiyat = fiyatAlani(u);
    if (!stok.degisti() && !fiyat.degisti())
        return PzmUrunBildirimi{};
    PzmGonderimPlani p;
    p.satirId = u.id;
    p.mappingId = *u.mappingId;
    // An unchanged field stays out of the plan, so editing the price does not also send a stock
    // that may be out of date.
    if (stok.degisti()) {
        bool tamam = false;
        // "0" is accepted. An emptied field, "5,5" and "1.000" do not parse as a whole number, and
        // "-1" parses but is refused by the range test.
        const qint64 n = stok.metin.trimmed().toLongLong(&tamam);
        if (!tamam || n < 0)
            return PzmUrunBildirimi{QStringLiteral("Stok geçersiz"),
                                    QStringLiteral("Stok 0 ya da daha büyük bir tam sayı olmalı."), true};
        p.stok = n;
    }
    if (fiyat.degisti()) {
        const std::optional<double> f = pzmFiyatOku(fiyat.metin);
        if (!f) {
            // The reader's own sentence for a text it refuses; else the price was not above 0.
            const DpxSayiOkumasi okuma = dpxSayiCoz(fiyat.metin, pzmSayiKurali(2));
            return PzmUrunBildirimi{QStringLiteral("Fiyat geçersiz"),
                                    okuma.tamam() || okuma.bos()
                                        ? QStringLiteral("Fiyat sıfırdan büyük olmalı (ör. 249,90).")
                                        : okuma.hata,
                                    true};
        }
        p.fiyat = *f;
        // The text is kept as typed because gonderIs makes it the new comparison value once the
        // price is accepted.
        p.fiyatMetni = fiyat.metin.trimmed();
    }
    // A changed write for the same listing waits until the open one is settled.
    if (Akis *a = acikAkis(p.mappingId); a && akisGovdeleri_.value(p.mappingId) != p.govde())
        return PzmUrunBildirimi{
            QStringLiteral("Önceki gönderim belirsiz"),
            QStringLiteral("Önce durumu sorgulayın; sonra yeni değeri gönderebilirsiniz."), true};
    // The status check finds the listing by searching for this text, so barcode goes first, then
    // stock code, and the title is the last resort.
    p.arama = !u.barkod.isEmpty() ? u.barkod : !u.stokKodu.isEmpty() ? u.stokKodu : u.baslik;
    p.onayBasligi = kanal_.ad + QStringLiteral(" ürününe gönderilsin mi?");
    p.metin = u.baslik;
    if (p.stok)
        p.maddeler << QStringLiteral("Stok: ") + (u.stok ? QString::number(*u.stok) : QStringLiteral("—")) +
                          QStringLiteral(" → ") + QString::number(*p.stok);
    if (p.fiyat)
        p.maddeler << QStringLiteral("Fiyat: ") + pzmTutar(u.satisFiyat) + QStringLiteral(" → ") +
                          pzmTutar(*p.fiyat);
    p.maddeler << QStringLiteral("Değer doğrudan ") + kanal_.ad + QStringLiteral(" hesabınıza gönderilir.");
    return p;
}

// Stock, price and status writes and the status check share this one busy mark, since all of them
// go through satirYaz under the mapping id.
bool PzmUrunlerDenetleyici::satirMesgul(qint64 mappingId) const {
    return mesgul_->mesgul(mappingId);
}

namespace {

// The write's toast is the row action's outcome; the screen shows it.
QCoro::Task<SatirYaniti> pzmSatirGonder(std::function<QCoro::Task<PzmUrunBildirimi>()> is,
                                        std::shared_ptr<PzmUrunBildirimi> bildirim) {
    QCoro::Task<PzmUrunBildirimi> gorev = is();
    *bildirim = co_await std::move(gorev);
    SatirYaniti y;
    // satirEylemi hands back a row outcome, not a notice. The notice therefore leaves through the
    // shared pointer, and just its error flag is translated here.
    y.sonuc = bildirim->hata ? SatirSonucu::reddedildi : SatirSonucu::kaydedildi;
    co_return y;
}

// A row without a listing writes nothing.
QCoro::Task<PzmUrunBildirimi> pzmSatirYok() {
    co_return PzmUrunBildirimi{};
}

} // namespace

QCoro::Task<PzmUrunBildirimi>
PzmUrunlerDenetleyici::satirYaz(qint64 m, std::function<QCoro::Task<bool>()> sor,
                                std::function<QCoro::Task<PzmUrunBildirimi>()> is) {
    // Shared between this coroutine and the send step, which fills it in. If the send step does
    // not run, for instance because the question was declined, the caller gets this empty notice.
    const auto bildirim = std::make_shared<PzmUrunBildirimi>();
    SatirEylemiAyari ayar{.anahtar = QString::number(m),
                          .mesguller = mesgul_,
                          .sor = std::move(sor),
                          .gonder = [is = std::move(is), bildirim] {
                              return pzmSatirGonder(is, bildirim);
                          }};
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
    co_return *bildirim;
}

QCoro::Task<PzmUrunBildirimi> PzmUrunlerDenetleyici::gonder(PzmGonderimPlani plan,
                                                            std::function<QCoro::Task<bool>()> sor) {
    // Read before the plan is moved into the lambda; the order in which call arguments are
    // evaluated would not guarantee that.
    const qint64 m = plan.mappingId;
    return satirYaz(m, std::move(sor), [this, plan = std::move(plan)] { return gonderIs(plan); });
}

QCoro::Task<PzmUrunBildirimi> PzmUrunlerDenetleyici::kontrolEt(PzmUrun u) {
    const qint64 m = u.mappingId.value_or(0);
    return satirYaz(m, {}, [this, u = std::move(u)] { return kontrolEtIs(u); });
}

QCoro::Task<PzmUrunBildirimi> PzmUrunlerDenetleyici::durumDegistir(PzmUrun u, bool aktif,
                                                                   std::optional<qint64> stok) {
    const qint64 m = u.mappingId.value_or(0);
    // Stops before satirYaz, so rows without a listing don't all share the busy mark of id 0.
    if (m < 1)
        return pzmSatirYok();
    return satirYaz(m, {}, [this, u = std::move(u), aktif, stok] { return durumDegistirIs(u, aktif, stok); });
}

QCoro::Task<PzmUrunBildirimi> PzmUrunlerDenetleyici::gonderIs(PzmGonderimPlani plan) {
    const qint64 m = plan.mappingId;
    const Json govde = plan.govde();
    QPointer<Akis> akis = akislar_.value(m);
    // The same values keep their flow and id until they are settled; anything else is a new write.
    const bool ayni = akis && akisGovdeleri_.value(m) == govde && akis->gonderebilir();
    // Three cases meet here. An equal body on a flow that can send again reuses that flow and its
    // id; otherwise an open outcome blocks the write; a settled flow is replaced. If stock 5
    // failed plainly and 7 is sent now, 7 gets a new flow.
    if (!ayni) {
        if (akis && akis->kontrolGerekli())
            co_return PzmUrunBildirimi{QStringLiteral("Önceki gönderim belirsiz"),
                                       QStringLiteral("Önce durumu sorgulayın."), true};
        if (akis) {
            // The old flow has to be let go before stokFiyatAkisiKur overwrites its map entry,
            // because afterwards nothing here would reach it.
            akis->dispose();
            akis->deleteLater();
        }
        akis = stokFiyatAkisiKur(m, govde, plan.arama);
    }
    // The controller or the flow can be destroyed while the send is awaited. Both are checked
    // before any member is touched again, and the caller then gets an empty notice.
    QPointer<PzmUrunlerDenetleyici> ben(this);
    Akis *a = akis;
    co_await a->gonder();
    if (!ben || !akis)
        co_return PzmUrunBildirimi{};
    PzmUrunBildirimi b;
    if (const std::optional<PzmStokFiyatSonucu> &s = akis->sonuc();
        s && (akis->asama() == PzmYazmaAsamasi::basarili || akis->asama() == PzmYazmaAsamasi::dogrulandi)) {
        // A part the marketplace took no longer counts as changed; a refused part keeps its mark.
        if (s->stok.value_or(false) && plan.stok)
            if (auto it = stoklar_.find(plan.satirId); it != stoklar_.end())
                it->sunucuMetni = QString::number(*plan.stok);
        // The typed text becomes the comparison value, not a formatted number, so "249,9" matches
        // the field exactly even if the server's form is "249,90". The field then counts as
        // untouched and the refresh may replace it. Text typed during the send still differs and
        // is kept.
        if (s->fiyat.value_or(false) && plan.fiyat)
            if (auto it = fiyatlar_.find(plan.satirId); it != fiyatlar_.end())
                it->sunucuMetni = plan.fiyatMetni;
        b = pzmStokFiyatBildirimi(*s);
        tazele();
    } else {
        // An open outcome may have reached the marketplace: never told as a plain failure.
        b = hataBildirimi(akis->kontrolGerekli() ? kSonucBelirsiz : kGonderilemedi, akis->sonHata());
    }
    Q_EMIT guncellendi();
    co_return b;
}

QCoro::Task<PzmUrunBildirimi> PzmUrunlerDenetleyici::kontrolEtIs(PzmUrun u) {
    const qint64 m = u.mappingId.value_or(0);
    QPointer<Akis> akis = acikAkis(m);
    if (!akis)
        co_return PzmUrunBildirimi{};
    // Copied before the wait, so the result is judged against the body that was being checked even
    // if the map entry changes meanwhile.
    const Json govde = akisGovdeleri_.value(m);
    QPointer<PzmUrunlerDenetleyici> ben(this);
    Akis *a = akis;
    co_await a->kontrolEt();
    if (!ben || !akis)
        co_return PzmUrunBildirimi{};
    PzmUrunBildirimi b;
    // A message here means the check itself failed. The outcome stays unknown, so the fields and
    // their comparison values are left as they are.
    if (!akis->kontrolMesaji().isEmpty())
        b = PzmUrunBildirimi{QStringLiteral("Durum sorgulanamadı"), akis->kontrolMesaji(), true};
    else if (akis->asama() == PzmYazmaAsamasi::dogrulandi) {
        // Only the comparison value moves to the confirmed stock; the field's text is not touched,
        // so a newer edit stays marked as changed.
        if (auto it = stoklar_.find(u.id); it != stoklar_.end() && govde.contains("stok"))
            it->sunucuMetni = QString::number(govde["stok"].get<qint64>());
        // The body holds the price as a number, without the text once typed, so the comparison
        // value is formatted from it.
        if (auto it = fiyatlar_.find(u.id); it != fiyatlar_.end() && govde.contains("fiyat"))
            it->sunucuMetni = pzmFiyatMetni(govde["fiyat"].get<double>());
        b = PzmUrunBildirimi{QStringLiteral("Gönderildi"), akis->kontrol()->mesaj, false};
        tazele();
    } else {
        // The values not carried out stand in the fields again, so "Gönder" resends the same body
        // under the same id (also for a write taken up after a restart).
        if (govde.contains("stok"))
            stokAlani(u).metin = QString::number(crI(govde["stok"]));
        if (govde.contains("fiyat"))
            fiyatAlani(u).metin = pzmFiyatMetni(crD(govde["fiyat"]));
        b = PzmUrunBildirimi{QStringLiteral("Gönderilmemiş"),
                             akis->kontrol() ? akis->kontrol()->mesaj : QString(), true};
    }
    Q_EMIT guncellendi();
    co_return b;
}

// Reads the first page of the search and decides by the first row with the mapping id. The
// parameters are taken by value because the coroutine outlives the call that started it. A failed
// read is not caught here and reaches whoever awaits the task.
QCoro::Task<PzmKontrol> pzmStokFiyatKontrol(PzmIstemci istemci, QString kanal, QString arama,
                                            qint64 mappingId, Json govde) {
    const PzmUrunSayfasi sayfa = co_await istemci.urunler(kanal, arama, 1);
    for (const PzmUrun &u : sayfa.urunler) {
        if (u.mappingId.value_or(0) != mappingId)
            continue;
        // A part missing from the body counts as fulfilled: for a price-only write the listing's
        // stock plays no role. A listing with unknown stock does not equal any sent number.
        const bool stokTamam = !govde.contains("stok") || u.stok == govde["stok"].get<qint64>();
        const bool fiyatTamam =
            !govde.contains("fiyat") || ayniFiyat(u.satisFiyat, govde["fiyat"].get<double>());
        if (stokTamam && fiyatTamam)
            co_return PzmKontrol{true, QStringLiteral("Değerler pazaryerinde görünüyor."), {}};
        co_return PzmKontrol{false,
                             QStringLiteral("Pazaryerindeki değerler gönderilenlerden farklı; aynı istekle "
                                            "yeniden gönderebilirsiniz."),
                             {}};
    }
    co_return PzmKontrol{
        false, QStringLiteral("Ürün listede bulunamadı; aynı istekle yeniden gönderebilirsiniz."), {}};
}

// The same lookup as pzmStokFiyatKontrol, but it compares the sale status alone; a stock sent
// along with the change is not checked.
QCoro::Task<PzmKontrol> pzmUrunDurumKontrol(PzmIstemci istemci, QString kanal, QString arama,
                                            qint64 mappingId, bool aktif) {
    const PzmUrunSayfasi sayfa = co_await istemci.urunler(kanal, arama, 1);
    for (const PzmUrun &u : sayfa.urunler)
        if (u.mappingId.value_or(0) == mappingId) {
            if (u.aktif == aktif)
                co_return PzmKontrol{true,
                                     aktif ? QStringLiteral("Ürün pazaryerinde satışta görünüyor.")
                                           : QStringLiteral("Ürün pazaryerinde satışa kapalı görünüyor."),
                                     {}};
            co_return PzmKontrol{
                false,
                QStringLiteral("Pazaryerindeki satış durumu gönderilenden farklı; aynı istekle "
                               "yeniden gönderebilirsiniz."),
                {}};
        }
    co_return PzmKontrol{
        false, QStringLiteral("Ürün listede bulunamadı; aynı istekle yeniden gönderebilirsiniz."), {}};
}

// Suggests a stock for opening a listing: warehouse stock above zero first, rounded to the nearest
// whole number (12.6 gives 13), then a marketplace stock of at least 1. If both are missing or
// zero it gives 1.
qint64 PzmUrunlerDenetleyici::acilisStogu(const PzmUrun &u) {
    if (u.depoStok && *u.depoStok > 0)
        return qint64(std::llround(*u.depoStok));
    if (u.stok && *u.stok >= 1)
        return *u.stok;
    return 1;
}

QCoro::Task<PzmUrunBildirimi> PzmUrunlerDenetleyici::durumDegistirIs(PzmUrun u, bool aktif,
                                                                     std::optional<qint64> stok) {
    const qint64 m = u.mappingId.value_or(0);
    // The stock is part of what makes two status changes equal: opening with 5 and opening with 6
    // are different writes and do not share an id.
    Json govde{{"mapping_id", m}, {"aktif", aktif}};
    if (stok)
        govde["stok"] = *stok;
    QPointer<PzmUrunlerDenetleyici> ben(this);
    QPointer<DurumAkisi> akis = durumAkislari_.value(m);
    // Once the earlier change is confirmed, the call ends with a notice about that change and
    // sends nothing. If it was not carried out, control falls through to the send below.
    if (akis && akis->kontrolEdilebilir()) {
        // An open outcome (also one a crash left) is read back before anything else goes.
        DurumAkisi *k = akis;
        co_await k->kontrolEt();
        if (!ben || !akis)
            co_return PzmUrunBildirimi{};
        Q_EMIT guncellendi();
        if (!akis->kontrolMesaji().isEmpty())
            co_return PzmUrunBildirimi{QStringLiteral("Durum sorgulanamadı"), akis->kontrolMesaji(), true};
        if (akis->asama() == PzmYazmaAsamasi::dogrulandi) {
            // The title follows the body that was confirmed, not the aktif argument, because the
            // earlier change may have gone the other way.
            const bool acildi = crB(azAlan(durumGovdeleri_.value(m), "aktif"));
            tazele();
            co_return PzmUrunBildirimi{acildi ? QStringLiteral("Satışa açıldı")
                                              : QStringLiteral("Satışa kapatıldı"),
                                       akis->kontrol()->mesaj, false};
        }
    }
    // The same change not known to be carried out goes again under its id; another is a new write.
    if (!(akis && durumGovdeleri_.value(m) == govde && akis->gonderebilir())) {
        if (akis) {
            akis->dispose();
            akis->deleteLater();
        }
        akis = durumAkisiKur(m, govde,
                             !u.barkod.isEmpty()     ? u.barkod
                             : !u.stokKodu.isEmpty() ? u.stokKodu
                                                     : u.baslik);
    }
    DurumAkisi *a = akis;
    co_await a->gonder();
    if (!ben || !akis)
        co_return PzmUrunBildirimi{};
    PzmUrunBildirimi b;
    if (akis->sonuc())
        b = PzmUrunBildirimi{aktif ? QStringLiteral("Satışa açıldı") : QStringLiteral("Satışa kapatıldı"),
                             *akis->sonuc(), false};
    else
        b = hataBildirimi(QStringLiteral("Durum değiştirilemedi"), akis->sonHata());
    // Reloads after a failure as well, so the row shows the status the marketplace reports,
    // whatever the send returned.
    tazele();
    Q_EMIT guncellendi();
    co_return b;
}

QCoro::Task<PzmUrunBildirimi> PzmUrunlerDenetleyici::senkronEt() {
    // The right is tested first, so the lock is not taken without it. Past this point the lock is
    // held and has to be released on every path where the controller still exists.
    if (!izinler_.pazaryeriDuzenle || !kilitAl())
        co_return PzmUrunBildirimi{};
    QPointer<PzmUrunlerDenetleyici> ben(this);
    const PzmUrunIslemci islemci = islemci_;
    PzmUrunBildirimi b;
    // Failures become a notice instead of leaving the coroutine, which lets the code below release
    // the lock after an error too.
    try {
        const QString kanal = kanal_.kod;
        const QString id = pzmIstekKimligi();
        const QString mesaj = co_await islemci.senkron(kanal, id);
        b = PzmUrunBildirimi{QStringLiteral("Senkron tamamlandı"), mesaj, false};
    } catch (...) {
        b = PzmUrunBildirimi{QStringLiteral("Senkron yapılamadı"), pzmHataMetni(std::current_exception()),
                             true};
    }
    // With the controller gone there is no list to refresh and no lock to release, but the notice
    // is still handed back.
    if (!ben)
        co_return b;
    // A sync is not tied to one row, so all pages are refreshed and not just the one shown.
    if (!b.hata)
        tumSayfalariTazele();
    kilidiBirak();
    co_return b;
}

} // namespace tarvix
