/*
 * Holds the state behind the campaign, discount and coupon lists and carries out their stop and
 * state writes. The lists are filtered on request from one watched provider, and changes to the
 * data, rights, row marks or write flows are passed on as degisti. Each thing has a key such as
 * "kampanya:12", under which its write flow, its busy mark and, with a prefix, its pending record
 * are kept. A write goes through yaz, which sends it by that key's flow and reloads the lists on
 * success. One with an unknown outcome stays open in its flow and can be settled by geriOku.
 */
#include "app/ekranlar/eticaret/kampanya_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <cmath>

namespace tarvix {

namespace {

// Marks this controller's records in the pending file. The constructor finds them by this prefix
// and cuts it off to get the flow's key, so changing it would orphan records already stored.
const QString kOnek = QStringLiteral("kmp:");

// The pending record's key of a thing ("kampanya:12" → "kmp:kampanya:12").
QString bekleyenAnahtari(const QString &anahtar) {
    return kOnek + anahtar;
}

// Reads back an open write from a fresh answer: stored when the thing is in the state the pending
// body asked for (a campaign or discount stopped, a coupon in its new state); not found when it
// is still in the old one. A plain coroutine function, never a lambda.
QCoro::Task<std::optional<Json>> geriOku(const KampanyaIstemci *istemci,
                                         std::shared_ptr<BekleyenYazmalar> dosya, QString anahtar) {
    // Without a record there is nothing to compare the fresh answer with, so the write counts as
    // not found and no request is made.
    const std::optional<BekleyenYazma> kayit = dosya->al(bekleyenAnahtari(anahtar));
    if (!kayit)
        co_return std::nullopt;
    const QString tur = crS(azAlan(kayit->govde, "tur"));
    const qint64 id = crI(azAlan(kayit->govde, "id"));
    const KmpDurum d = co_await istemci->durum();
    bool yapildi = false;
    if (tur == u"kampanya") {
        // The id must be in the answer: a campaign missing from it proves nothing and leaves the
        // write not found.
        for (const KmpKampanya &k : d.kampanyalar)
            yapildi |= k.id == id && !k.acik();
    } else if (tur == u"indirim") {
        for (const KmpIndirim &i : d.indirimler)
            yapildi |= i.id == id && !i.acik();
    } else if (tur == u"kupon") {
        // A coupon can go either way, so the wanted state is taken from the stored body. A body
        // with "durum" false is confirmed only by a coupon that is now off.
        const bool istenen = crB(azAlan(kayit->govde, "durum"));
        for (const KmpKupon &k : d.kuponlar)
            yapildi |= k.id == id && k.durum == istenen;
    }
    if (!yapildi)
        co_return std::nullopt;
    // A read-back has no reply of the write itself, so a successful envelope with an empty message
    // stands in for it.
    co_return Json{{"success", true}, {"message", ""}};
}

// The form and the id are taken by value so that they live in the coroutine's frame until the
// write ends.
QCoro::Task<Json> formGonder(const KampanyaIstemci *istemci, Json form, QString kimlik) {
    co_return co_await istemci->yaz(std::move(form), std::move(kimlik));
}

// The sender keeps its own copy of the form and copies it again at each call, so the same form can
// be sent repeatedly under the id the flow passes in.
SsYazmaAkisi::Gonderim gonderim(const KampanyaIstemci *istemci, Json form) {
    return [istemci, form](QString kimlik) {
        return formGonder(istemci, form, std::move(kimlik));
    };
}

} // namespace

// The list is built once and lives until the program ends, which lets kmpSekme return references
// into it. The first entry is also the fallback tab, so the order matters.
const QList<KmpSekme> &kmpSekmeler() {
    static const QList<KmpSekme> s{
        {QStringLiteral("kampanyalar"), QStringLiteral("Sepet Kampanyaları"),
         QStringLiteral("/eticaret/site/kampanya/kampanyalar/yeni")},
        {QStringLiteral("indirimler"), QStringLiteral("Süreli İndirimler"),
         QStringLiteral("/eticaret/site/kampanya/indirimler/yeni")},
        {QStringLiteral("kuponlar"), QStringLiteral("Kuponlar"),
         QStringLiteral("/eticaret/site/kampanya/kuponlar")},
    };
    return s;
}

// An unknown key gives the first tab. Callers store the key of the returned tab rather than the
// one they were given, so sekme_ is always a known one.
const KmpSekme &kmpSekme(const QString &anahtar) {
    for (const KmpSekme &s : kmpSekmeler())
        if (s.anahtar == anahtar)
            return s;
    return kmpSekmeler().first();
}

QList<std::pair<QString, QString>> kmpFiltreler(const QString &sekme) {
    if (sekme == u"kuponlar")
        return {{QStringLiteral("aktif"), QStringLiteral("Aktif")},
                {QStringLiteral("pasif"), QStringLiteral("Pasif")},
                {QStringLiteral("tum"), QStringLiteral("Tümü")}};
    return {{QStringLiteral("yayinda"), QStringLiteral("Yayında")},
            {QStringLiteral("planli"), QStringLiteral("Planlanan")},
            {QStringLiteral("biten"), QStringLiteral("Biten")}};
}

// The value must be one of the keys kmpFiltreler offers for the same tab, or no filter would
// appear chosen.
QString kmpIlkFiltre(const QString &sekme) {
    return sekme == u"kuponlar" ? QStringLiteral("aktif") : QStringLiteral("yayinda");
}

// Translates a discount's state into the time words that campaigns carry, so that kmpZamanUyar
// serves both lists. "durduruldu" passes through unchanged and any unknown state counts as ended.
QString kmpIndirimZamani(const QString &durum) {
    if (durum == u"aktif")
        return QStringLiteral("yayinda");
    if (durum == u"planli" || durum == u"durduruldu")
        return durum;
    return QStringLiteral("bitti");
}

bool kmpZamanUyar(const QString &zaman, const QString &filtre) {
    if (filtre == u"yayinda")
        return zaman == u"yayinda";
    if (filtre == u"planli")
        return zaman == u"planli";
    // Ended is whatever is neither running nor planned, so a stopped discount ("durduruldu") is
    // listed here too. An unknown filter matches nothing.
    if (filtre == u"biten")
        return zaman != u"yayinda" && zaman != u"planli";
    return false;
}

QString kmpHedefYazi(const QString &hedef) {
    if (hedef == u"uye")
        return QStringLiteral("Yalnız üyeler");
    if (hedef == u"ilk_siparis")
        return QStringLiteral("İlk siparişte");
    return QStringLiteral("Herkes");
}

QString kmpAdet(double x) {
    return crSayi(x, 0);
}

// Lists only what departs from the plain case, and is empty when nothing does. One use per person
// goes unmentioned, while 0 means no limit: a first-order coupon with limit 0 gives "İlk sipariş ·
// Kişi başı sınırsız".
QString kmpKuponKosullari(const KmpKupon &k) {
    QStringList l;
    if (!k.kapsam.isEmpty() && k.kapsam != u"tum")
        l << (k.kapsamAdlar.isEmpty() ? QStringLiteral("Seçili ürünlerde") : k.kapsamAdlar);
    if (k.hedef == u"ilk_siparis")
        l << QStringLiteral("İlk sipariş");
    if (k.kisiLimit != 1)
        l << (k.kisiLimit == 0 ? QStringLiteral("Kişi başı sınırsız")
                               : QStringLiteral("Kişi başı ") + QString::number(k.kisiLimit));
    if (k.birlikte)
        l << QStringLiteral("Birlikte kullanılabilir");
    if (k.altLimit > 0)
        l << QStringLiteral("En az ") + crPara(k.altLimit);
    return l.join(QStringLiteral(" · "));
}

QString kmpKuponIndirimi(const KmpKupon &k) {
    if (!k.oran())
        return crPara(k.deger);
    // Whole rates are written without decimals: 10 gives "%10", 12.75 gives "%12,75".
    const bool tam = std::floor(k.deger) == k.deger;
    return u'%' + crSayi(k.deger, tam ? 0 : 2);
}

QString kmpKullanim(const KmpKupon &k) {
    QString m = kmpAdet(double(k.kullanildi));
    // Three uses out of ten read "3 / 10". An unlimited coupon, or one whose count is below 1,
    // shows the uses alone.
    if (!k.sinirsiz && k.adet >= 1)
        m += QStringLiteral(" / ") + kmpAdet(double(k.adet));
    return m;
}

// filtre_ is derived from sekme_, and members are initialised in the order of their declaration,
// so sekme_ must stay declared before filtre_.
KampanyaDenetleyici::KampanyaDenetleyici(Kapsayici &oturum, const QString &sekme, QObject *ust)
    : QObject(ust), oturum_(oturum), izleme_(kampanyaDurumProvider(oturum).izle(0)),
      sekme_(kmpSekme(sekme).anahtar), filtre_(kmpIlkFiltre(sekme_)), mesguller_(new SatirMesgulleri(this)) {
    connect(mesguller_, &SatirMesgulleri::degisti, this, &KampanyaDenetleyici::degisti);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &KampanyaDenetleyici::degisti);
    // The sign-in state and the refused rights both feed duzenleyebilir, so a change in either has
    // to reach the view. Each is connected only if the session has it.
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, &KampanyaDenetleyici::degisti);
    if (YetkiReddi *ret = oturum.bul<YetkiReddi>())
        connect(ret, &YetkiReddi::degisti, this, &KampanyaDenetleyici::degisti);
    // Writes left open by an earlier visit or run come back with their band.
    for (const auto &[anahtar, kayit] : ssBekleyenDosyasi(oturum)->hepsi())
        if (anahtar.startsWith(kOnek))
            akis(anahtar.mid(kOnek.size()));
}

KampanyaDenetleyici::~KampanyaDenetleyici() = default;

void KampanyaDenetleyici::sekmeSec(const QString &anahtar) {
    sekme_ = kmpSekme(anahtar).anahtar;
    // The tabs do not share all their filters, so a filter kept from the previous tab could match
    // nothing in the new one.
    filtre_ = kmpIlkFiltre(sekme_);
    Q_EMIT degisti();
}

void KampanyaDenetleyici::filtreSec(const QString &anahtar) {
    // A key that the current tab does not offer is ignored, and choosing the active filter again
    // emits nothing.
    for (const auto &[a, etiket] : kmpFiltreler(sekme_))
        if (a == anahtar && filtre_ != anahtar) {
            filtre_ = anahtar;
            Q_EMIT degisti();
        }
}

const SaglayiciDurumu<KmpDurum> &KampanyaDenetleyici::durum() const {
    return izleme_.durum();
}

bool KampanyaDenetleyici::yukleniyor() const {
    return izleme_.durum().yukleniyor;
}

void KampanyaDenetleyici::yenile() {
    // Key 0 is the one izleme_ watches, so the new state arrives through its signal.
    kampanyaDurumProvider(oturum_).yenile(0);
}

// Gives an empty list as long as no value has been loaded; durum() tells that apart from a filter
// without matches.
QList<KmpKampanya> KampanyaDenetleyici::kampanyalar() const {
    QList<KmpKampanya> l;
    if (const auto &d = durum().deger)
        for (const KmpKampanya &k : d->kampanyalar)
            if (kmpZamanUyar(k.zaman, filtre_))
                l.append(k);
    return l;
}

QList<KmpIndirim> KampanyaDenetleyici::indirimler() const {
    QList<KmpIndirim> l;
    if (const auto &d = durum().deger)
        for (const KmpIndirim &i : d->indirimler)
            if (kmpZamanUyar(kmpIndirimZamani(i.durum), filtre_))
                l.append(i);
    return l;
}

QList<KmpKupon> KampanyaDenetleyici::kuponlar() const {
    QList<KmpKupon> l;
    // Apart from "tum", the comparison yields the wanted state: "aktif" keeps coupons whose durum
    // is true, "pasif" makes the left side false and keeps the others.
    if (const auto &d = durum().deger)
        for (const KmpKupon &k : d->kuponlar)
            if (filtre_ == u"tum" || (filtre_ == u"aktif") == k.durum)
                l.append(k);
    return l;
}

// Counts the open things of a tab whatever filter is chosen. No value means nothing is loaded yet,
// which differs from a count of 0. As in kmpSekme, an unknown tab is treated as the campaigns.
std::optional<int> KampanyaDenetleyici::sayi(const QString &sekme) const {
    const auto &d = durum().deger;
    if (!d)
        return std::nullopt;
    int n = 0;
    if (sekme == u"indirimler") {
        for (const KmpIndirim &i : d->indirimler)
            n += i.acik();
    } else if (sekme == u"kuponlar") {
        for (const KmpKupon &k : d->kuponlar)
            n += k.durum;
    } else {
        for (const KmpKampanya &k : d->kampanyalar)
            n += k.acik();
    }
    return n;
}

bool KampanyaDenetleyici::duzenleyebilir() const {
    const AuthNotifier *auth = oturum_.bul<AuthNotifier>();
    if (!auth || !auth->state().user)
        return false;
    // The owner holds every right whatever the list says, as the server reads it.
    const MobileUser &u = *auth->state().user;
    if (!u.isOwner && !u.isSuperAdmin && !u.can(kEtDuzenleme))
        return false;
    // A recorded refusal of this right outweighs what the user's data says, for an owner as well.
    if (const YetkiReddi *ret = oturum_.bul<YetkiReddi>())
        return !ret->reddedildi(kEtDuzenleme);
    return true;
}

// Gives the one flow of a key, creating it at first use. Reusing it matters: a second write on the
// same thing must meet the open one instead of running beside it.
SsYazmaAkisi *KampanyaDenetleyici::akis(const QString &anahtar) {
    if (SsYazmaAkisi *a = akislar_.value(anahtar))
        return a;
    const KampanyaIstemci *istemci = &kampanyaIstemciProvider(oturum_);
    std::shared_ptr<BekleyenYazmalar> dosya = ssBekleyenDosyasi(oturum_);
    // A stop is final and a coupon's state is seen by the buyers: an open write waits for the
    // user, who may read it back, confirm it or send the same form again under its id.
    auto *a = new SsYazmaAkisi(
        {}, [istemci, dosya, anahtar](QString) { return geriOku(istemci, dosya, anahtar); },
        YazmaAkisiAyari{.otomatikTekrar = 0}, this);
    // The restore below is given neither file nor key, so the flow must know its record before it.
    // The stored form is then turned back into a sender, which makes resending possible after a
    // restart.
    a->bekleyenDosyasiAyarla(dosya, bekleyenAnahtari(anahtar));
    a->bekleyeniGeriYukle([istemci](const Json &form) { return gonderim(istemci, form); });
    // Connected only after the restore, so signals raised during it do not reach the views.
    connect(a, &YazmaAkisiTemeli::degisti, this, &KampanyaDenetleyici::degisti);
    akislar_.insert(anahtar, a);
    return a;
}

// Collects the flows whose outcome is unknown. The map holds guarded pointers, so an entry whose
// flow is gone is skipped.
QList<SsYazmaAkisi *> KampanyaDenetleyici::acikYazmalar() const {
    QList<SsYazmaAkisi *> l;
    for (const QPointer<SsYazmaAkisi> &a : akislar_)
        if (a && a->asama() == YazmaAsamasi::belirsiz)
            l.append(a);
    return l;
}

QString KampanyaDenetleyici::yazmaAdi(SsYazmaAkisi *akis) const {
    // The flow does not carry its name, so its key is looked up backwards: "kampanya:12" splits
    // into the kind "kampanya" and the id 12.
    const QString anahtar = akislar_.key(akis);
    const QString tur = anahtar.section(u':', 0, 0);
    const qint64 id = anahtar.section(u':', 1).toLongLong();
    // "#12" remains the name when the lists are not loaded yet or no longer hold the thing, as can
    // happen with a write restored at start.
    QString ad = QStringLiteral("#") + QString::number(id);
    if (const auto &d = durum().deger) {
        if (tur == u"kampanya") {
            for (const KmpKampanya &k : d->kampanyalar)
                if (k.id == id)
                    ad = k.ad;
        } else if (tur == u"indirim") {
            for (const KmpIndirim &i : d->indirimler)
                if (i.id == id)
                    ad = i.ad;
        } else {
            for (const KmpKupon &k : d->kuponlar)
                if (k.id == id)
                    ad = k.kod;
        }
    }
    if (tur != u"kupon")
        return u'"' + ad + QStringLiteral("\" durdurma");
    // Whether the coupon was being opened or closed is read from the pending body, because the
    // loaded list may still show the state before the write.
    const std::optional<BekleyenYazma> kayit = ssBekleyenDosyasi(oturum_)->al(bekleyenAnahtari(anahtar));
    const bool acma = kayit && crB(azAlan(kayit->govde, "durum"));
    return ad + (acma ? QStringLiteral(" kuponu açma") : QStringLiteral(" kuponu kapatma"));
}

bool KampanyaDenetleyici::mesgul(const QString &anahtar) const {
    return mesguller_->mesgul(anahtar);
}

QCoro::Task<KmpYazmaSonucu> KampanyaDenetleyici::durdur(QString tur, qint64 id, bool isaretle) {
    // The key has to keep the "kind:id" form, since yazmaAdi takes it apart again and a restored
    // record finds its flow by it.
    const QString anahtar = tur + u':' + QString::number(id);
    Json form = KampanyaIstemci::durdurFormu(tur, id);
    co_return co_await yaz(anahtar, std::move(form), false, false, isaretle);
}

// yeni is the state the coupon should get, not the one it has. The coupon is taken by value
// because the coroutine may outlive the caller's copy.
QCoro::Task<KmpYazmaSonucu> KampanyaDenetleyici::kuponDurum(KmpKupon kupon, bool yeni, bool isaretle) {
    const QString anahtar = QStringLiteral("kupon:") + QString::number(kupon.id);
    Json form = KampanyaIstemci::kuponFormu(kupon, yeni);
    co_return co_await yaz(anahtar, std::move(form), true, yeni, isaretle);
}

// The common path of both writes. With isaretle set it refuses a thing that is already busy and
// marks it for the duration; without it the busy marks are neither checked nor touched.
QCoro::Task<KmpYazmaSonucu> KampanyaDenetleyici::yaz(QString anahtar, Json form, bool kupon, bool yeni,
                                                     bool isaretle) {
    // The controller may be destroyed while the write is awaited, for example when its screen
    // closes. This guard is what tells, since touching a member afterwards would be invalid.
    QPointer<KampanyaDenetleyici> ben(this);
    KmpYazmaSonucu r;
    // A second press during a running write ends here with an untouched result and sends nothing.
    if (isaretle && mesguller_->mesgul(anahtar))
        co_return r;
    QPointer<SsYazmaAkisi> a = akis(anahtar);
    if (isaretle)
        mesguller_->isaretle(anahtar, true);
    // The sender must copy the form before the next statement moves it away; in the other order it
    // would hold an emptied form.
    SsYazmaAkisi::Gonderim g = gonderim(&kampanyaIstemciProvider(oturum_), form);
    const SsYazmaSonucu s = co_await ssYaz(a, std::move(form), std::move(g));
    // Nothing of the controller may be used before this check. The write itself may have gone
    // through, but the caller receives only the default result.
    if (!ben)
        co_return r;
    // Cleared before the outcome is looked at, so the row is released on success, on failure and
    // when the outcome is unknown.
    if (isaretle)
        mesguller_->isaretle(anahtar, false);
    if (s.tamam) {
        r.tur = KmpYazmaSonucu::Tur::tamam;
        r.metin = kupon ? KampanyaIstemci::kuponMesaji(s.zarf, yeni) : KampanyaIstemci::durdurMesaji(s.zarf);
        yenile();
    } else if (s.belirsiz) {
        r.tur = KmpYazmaSonucu::Tur::belirsiz;
        // The flow's own error is preferred, and the general text for an unknown outcome fills in
        // when the flow is gone or has none.
        r.metin = a && a->hata() ? a->hata()->message() : ModulHatasi::kBelirsiz;
    } else {
        r.tur = KmpYazmaSonucu::Tur::hata;
        r.metin = s.hata;
        // The open write was read back as stored before this one (which was not sent): the
        // lists show what it did.
        if (a && a->asama() == YazmaAsamasi::basarili)
            yenile();
    }
    Q_EMIT degisti();
    co_return r;
}

} // namespace tarvix
