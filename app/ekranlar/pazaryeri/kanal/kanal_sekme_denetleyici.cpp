/*
 * Drives one list tab: it loads the list, sends row writes through one flow object per key and
 * plain writes through the client, and reports both as the same result type. When a list has come
 * in, ilkSayfaGeldi settles the open writes that list proves done and compares the waiting count.
 * An action's write is awaited in bitir, which reads the list again where asked and then releases
 * the lock taken before it.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_denetleyici.h"

#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_yazimi.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

// The answer limit a pending record keeps ("alim_ms"), so a resend after a restart waits as long.
std::optional<std::chrono::milliseconds> kayitliAlim(const Json &ek) {
    // Only a positive number counts as a limit; otherwise it stays unset and the client's default
    // applies.
    const qint64 ms = azI(azAlan(ek, "alim_ms"));
    return ms > 0 ? std::optional(std::chrono::milliseconds(ms)) : std::nullopt;
}

QCoro::Task<KanalYazimSonucu> akistaGonder(QPointer<KanalAkisi> akis, Json govde,
                                           KanalAkisi::Gonderim gonderim, Json ek) {
    std::optional<Json> zarf;
    try {
        QCoro::Task<std::optional<Json>> t = akis->yaz(std::move(govde), std::move(gonderim), std::move(ek));
        zarf = co_await std::move(t);
    } catch (const std::exception &e) {
        // A changed write while an earlier one of the same thing is open: it waits.
        co_return KanalYazimSonucu{KanalSonuc::hata, QString::fromUtf8(e.what())};
    }
    // The flow is a child of the tab and may be deleted during the wait. The QPointer then passes
    // on null instead of a dangling address.
    co_return kanalAkisSonucu(zarf, akis);
}

QCoro::Task<KanalYazimSonucu> ayniyiYolla(QPointer<KanalAkisi> akis) {
    QCoro::Task<std::optional<Json>> t = akis->tekrarDene();
    const std::optional<Json> zarf = co_await std::move(t);
    co_return kanalAkisSonucu(zarf, akis);
}

} // namespace

// The base is initialised before the members, so it reads ayar.listeYolu while ayar is still
// whole; only afterwards is ayar moved into ayar_.
KanalSekmeDenetleyici::KanalSekmeDenetleyici(Kapsayici &oturum, Ayar ayar,
                                             std::shared_ptr<BekleyenYazmalar> bekleyen, QObject *ust)
    : KanalListesi(kanalListeYukleyici(KanalIstemci(oturum), ayar.listeYolu), AzSorgu{}, ust),
      istemci_(oturum), ayar_(std::move(ayar)),
      bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(ayar_.aramaBeklemeMs));
}

// bekleyen_ stays null here, which turns bekleyenleriAl into a no-op and makes akisAl skip the
// pending file.
KanalSekmeDenetleyici::KanalSekmeDenetleyici(HttpClient &client, Ayar ayar, QObject *ust)
    : KanalListesi(kanalListeYukleyici(KanalIstemci(client), ayar.listeYolu), AzSorgu{}, ust),
      istemci_(client), ayar_(std::move(ayar)) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(ayar_.aramaBeklemeMs));
}

KanalSekmeDenetleyici::~KanalSekmeDenetleyici() {
    // A write still in flight finishes without telling anyone; its record stays on disk.
    for (KanalAkisi *a : std::as_const(akislar_))
        a->kapat();
}

// This belongs in the derived constructor because akisAl calls the virtual geriOkuma; during this
// base's own constructor that call would still reach the default, and the flows would be left
// without the tab's read-back.
void KanalSekmeDenetleyici::bekleyenleriAl() {
    if (!bekleyen_)
        return;
    // The file may hold records of other tabs, so the prefix picks out this tab's and is then cut
    // off: with the prefix "idfi:", the record "idfi:42" becomes the flow "42".
    for (const auto &[anahtar, kayit] : bekleyen_->hepsi())
        if (anahtar.startsWith(ayar_.onek))
            akisAl(anahtar.mid(ayar_.onek.size()), kayit.ek);
}

// ek matters only when the flow is made: for a key that already has one, the existing flow is
// returned untouched and ek is ignored.
KanalAkisi *KanalSekmeDenetleyici::akisAl(const QString &anahtar, const Json &ek) {
    if (KanalAkisi *a = akislar_.value(anahtar))
        return a;
    auto *akis = new KanalAkisi({}, geriOkuma(anahtar), pzmYazmaAyari(), this);
    // The file is attached before the restore, which takes the stored record from it.
    if (bekleyen_)
        akis->bekleyenDosyasiAyarla(bekleyen_, ayar_.onek + anahtar);
    akis->bekleyeniGeriYukle(
        [this, anahtar, ek](const Json &govde) { return kayittanGonderim(anahtar, ek, govde); });
    // Connected after the restore, so a change the flow signals while taking up its record is not
    // passed on by the tab.
    connect(akis, &YazmaAkisiTemeli::degisti, this, &KanalSekmeDenetleyici::degisti);
    akislar_.insert(anahtar, akis);
    return akis;
}

KanalAkisi::Gonderim KanalSekmeDenetleyici::kayittanGonderim(const QString &, const Json &ek,
                                                             const Json &govde) const {
    // Without a stored path there is nowhere to send the body, so an empty send is returned.
    const QString yol = azS(azAlan(ek, "yol"));
    if (yol.isEmpty())
        return {};
    return kanalAkisGonderimi(istemci_, yol, govde, azS(azAlan(ek, "oneri")), kayitliAlim(ek),
                              ayar_.belirsizMetni);
}

bool KanalSekmeDenetleyici::yazabilir() const {
    // The comparison is strict: a 1 or the text "true" does not equal JSON true and leaves the tab
    // read-only, as does having no list yet.
    return veri() && azAlan(*veri(), "yazabilir") == Json(true);
}

qint64 KanalSekmeDenetleyici::ozet(const char *anahtar) const {
    // Zero also stands for "no list yet"; a caller that must tell the two apart has to check
    // veri().
    return veri() ? azI(azAlan(azAlan(*veri(), "ozet"), anahtar)) : 0;
}

QString KanalSekmeDenetleyici::sonSenkron() const {
    return veri() ? azS(azAlan(*veri(), "son_senkron")) : QString();
}

QList<Json> KanalSekmeDenetleyici::listeOgeleri(const char *alan) const {
    return veri() ? azL(azAlan(*veri(), alan)) : QList<Json>();
}

void KanalSekmeDenetleyici::aramaEkle(AzSorgu &q) const {
    kanalSorguyaEkle(q, QStringLiteral("q"), arama_.trimmed());
}

void KanalSekmeDenetleyici::yukleBaslat() {
    // QCoro tasks start when called, so the read goes on after the handle is dropped.
    QCoro::Task<> t = yukle();
    Q_UNUSED(t)
}

QCoro::Task<> KanalSekmeDenetleyici::yukle() {
    // Noted before the read starts, so text typed meanwhile is compared with the search that was
    // asked for, not with the one whose answer last arrived.
    okunanArama_ = arama_.trimmed();
    return oku(sorgu(), true);
}

void KanalSekmeDenetleyici::ilkSayfaGeldi() {
    acikYazimlariOku();
    if (!ayar_.bekleyenAnahtari)
        return;
    const qint64 bekleyen = ozet(ayar_.bekleyenAnahtari);
    // The first list only sets the baseline: the counts 5, 5, 3 signal once, at the 3. The new
    // count is stored before the signal, so a listener that asks bekleyenSayisi gets 3.
    const bool rozet = sonBekleyen_ && *sonBekleyen_ != bekleyen;
    sonBekleyen_ = bekleyen;
    if (rozet)
        Q_EMIT bekleyenDegisti();
}

void KanalSekmeDenetleyici::acikYazimlariOku() {
    QList<KanalAkisi *> yapilan;
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it) {
        KanalAkisi *akis = it.value();
        // A flow whose outcome is being queried is left to that query, and one without a body
        // gives listedeYapildi nothing to compare.
        if (akis->asama() == YazmaAsamasi::belirsiz && !akis->sorguluyor() && akis->govde() &&
            listedeYapildi(it.key(), azS(azAlan(akis->ek(), "yol")), *akis->govde()))
            yapilan.append(akis);
    }
    // Settled after the walk: each tells the tab, which draws later.
    for (KanalAkisi *akis : std::as_const(yapilan)) {
        QCoro::Task<> t = akis->kaydedildiSay();
        Q_UNUSED(t)
    }
}

void KanalSekmeDenetleyici::aramaYaz(const QString &metin) {
    // Stored before the base is told, because the read that follows the pause builds its query
    // from arama_.
    arama_ = metin;
    aramaDegisti(metin);
}

QList<KanalSekmeDenetleyici::AcikYazim> KanalSekmeDenetleyici::acikYazimlar() const {
    QList<AcikYazim> l;
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it)
        if (it.value()->asama() == YazmaAsamasi::belirsiz)
            l.append({it.key(), azS(azAlan(it.value()->ek(), "yol")),
                      it.value()->govde().value_or(Json::object())});
    // QHash walks in no fixed order, so without the sort the open writes could change places
    // between two calls. Keys compare as text: "10" comes before "9".
    std::sort(l.begin(), l.end(),
              [](const AcikYazim &a, const AcikYazim &b) { return a.anahtar < b.anahtar; });
    return l;
}

bool KanalSekmeDenetleyici::acikMi(const QString &anahtar) const {
    const KanalAkisi *a = akislar_.value(anahtar);
    return a && a->asama() == YazmaAsamasi::belirsiz;
}

std::optional<Json> KanalSekmeDenetleyici::acikGovde(const QString &anahtar) const {
    if (!acikMi(anahtar))
        return std::nullopt;
    // A missing body becomes an empty object, so that nullopt keeps its one meaning: no open
    // write.
    return akislar_.value(anahtar)->govde().value_or(Json::object());
}

QCoro::Task<> KanalSekmeDenetleyici::islendiSay(QString anahtar) {
    KanalAkisi *akis = akislar_.value(anahtar);
    // Nothing is settled while the tab is busy, nor for a key that never had a flow.
    if (mesgul() || !akis)
        co_return;
    QPointer<KanalSekmeDenetleyici> ben(this);
    QCoro::Task<> t = akis->kaydedildiSay();
    co_await std::move(t);
    if (ben)
        Q_EMIT ben->degisti();
}

QCoro::Task<KanalYazimSonucu> KanalSekmeDenetleyici::akistaYaz(AkisYazimi y) {
    Json ek = y.ek;
    // "yol" and "oneri" are reserved keys: values the caller put under them in y.ek are
    // overwritten. These entries are what kayittanGonderim reads after a restart; a limit of
    // 130000 ms is stored as the number 130000.
    ek["yol"] = y.yol.toStdString();
    ek["oneri"] = y.oneri.toStdString();
    if (y.alim)
        ek["alim_ms"] = qint64(y.alim->count());
    QPointer<KanalAkisi> akis(akisAl(y.anahtar, ek));
    // Built in a statement of its own, before y.govde is moved away. Inside the call below, the
    // order of the arguments would be unspecified and the send could see an emptied body.
    KanalAkisi::Gonderim gonderim =
        kanalAkisGonderimi(istemci_, y.yol, y.govde, y.oneri, y.alim, ayar_.belirsizMetni);
    QCoro::Task<KanalYazimSonucu> t =
        akistaGonder(akis, std::move(y.govde), std::move(gonderim), std::move(ek));
    co_return co_await std::move(t);
}

// Only for a key that already has a flow, such as one from acikYazimlar: the flow is used without
// a null check.
QCoro::Task<KanalYazimSonucu> KanalSekmeDenetleyici::akistaTekrar(QString anahtar) {
    QCoro::Task<KanalYazimSonucu> t = ayniyiYolla(QPointer<KanalAkisi>(akislar_.value(anahtar)));
    co_return co_await std::move(t);
}

QCoro::Task<KanalYazimSonucu> KanalSekmeDenetleyici::duzYaz(QString kimlikAnahtari, QString yol, Json govde,
                                                            QString oneri,
                                                            std::optional<std::chrono::milliseconds> alim) {
    // The dumped body decides about the id: the same text after an open outcome goes out under the
    // same id, while any change in it gets a new one.
    const QString kimlik = kimlikler_[kimlikAnahtari].al(QString::fromStdString(govde.dump()));
    QPointer<KanalSekmeDenetleyici> ben(this);
    QCoro::Task<KanalYazimSonucu> t =
        kanalYaz(istemci_, {std::move(yol), std::move(govde), kimlik, alim, {}, ayar_.belirsizMetni, oneri});
    const KanalYazimSonucu s = co_await std::move(t);
    // The entry is looked up again instead of being held by reference across the wait, since
    // another insert into the QHash meanwhile could move it.
    if (ben)
        ben->kimlikler_[kimlikAnahtari].sonuc(s.sonuc);
    co_return s;
}

// The caller must already hold the lock; it is kept through the write and the reread, so no other
// action can start from a list that is out of date.
QCoro::Task<std::optional<KanalYazimSonucu>> KanalSekmeDenetleyici::bitir(QCoro::Task<KanalYazimSonucu> is,
                                                                          Tazeleme tazeleme,
                                                                          QString tamamMetni,
                                                                          QString anahtar) {
    QPointer<KanalSekmeDenetleyici> ben(this);
    KanalYazimSonucu s = co_await std::move(is);
    if (!ben)
        co_return std::nullopt;
    if (s.sonuc == KanalSonuc::tamam && s.metin.isEmpty())
        s.metin = tamamMetni;
    // A certain refusal rereads only under herZaman. An open outcome rereads under acikta and
    // herZaman, a success under each of the three.
    const bool oku = tazeleme == Tazeleme::herZaman || s.sonuc == KanalSonuc::tamam ||
                     (tazeleme == Tazeleme::acikta && s.sonuc == KanalSonuc::belirsiz);
    if (oku) {
        // An open outcome is read back at once where the list shows whether it was carried out.
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
        if (!ben)
            co_return std::nullopt;
        // The reread may have settled this very flow through acikYazimlariOku. The outcome in s is
        // then outdated, and the user is told of a success instead of an open write.
        const KanalAkisi *a = anahtar.isEmpty() ? nullptr : akislar_.value(anahtar);
        if (s.sonuc == KanalSonuc::belirsiz && a && a->asama() == YazmaAsamasi::basarili)
            s = {KanalSonuc::tamam, tamamMetni};
    }
    kilidiBirak();
    co_return s;
}

} // namespace tarvix
