/*
 * Edits the three amounts of one order line and saves them so that a save with an unknown outcome
 * is settled before anything else is sent. The texts become a body holding only the changed
 * amounts, which a write flow sends through the client; its check reads the order's finance again
 * and leaves it in a holder shared with the controller. The pending record lets a later editor of
 * the same line resume an open save. The flow can be replaced and the controller destroyed during
 * a wait, so the save steps test both before going on.
 */
#include "app/ekranlar/pazaryeri/pzm_kalem_duzen.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_urun_islemci.h"
#include "app/kit/dpx_form_durumu.h"

#include <cmath>

namespace tarvix {

namespace {

constexpr double kEsik = 0.005;
// Indexed together with deger() and metinler_, so all three must keep the same order as Alan.
const char *const kAnahtarlar[3] = {"maliyet", "kargo", "hizmet"};

using KalemKaydi = FormKaydi<PzmKalemDuzenDenetleyici::Sonuc, PzmHata>;

double deger(const PzmFinansKalemi &k, int alan) {
    switch (alan) {
    case PzmKalemDuzenDenetleyici::maliyet:
        return k.birimMaliyet;
    case PzmKalemDuzenDenetleyici::kargo:
        return k.kargo;
    default:
        return k.hizmet;
    }
}

// None means the amount was not part of the body, which is different from a sent 0.
std::optional<double> govdeDegeri(const Json &govde, const char *anahtar) {
    const Json &v = azAlan(govde, anahtar);
    if (!v.is_number())
        return std::nullopt;
    return v.get<double>();
}

// Everything is captured by value, so the action does not depend on the editor's lifetime. It is
// built from a body alone, which lets a body restored from the pending record be sent just like a
// fresh one; the request id arrives only at the call.
PzmKalemDuzenDenetleyici::Akis::Eylem kalemEylemi(const PzmIstemci &istemci, const QString &kanal,
                                                  const Json &govde) {
    const qint64 id = crI(azAlan(govde, "kalem_id"));
    const std::optional<double> maliyet = govdeDegeri(govde, "maliyet"), kargo = govdeDegeri(govde, "kargo"),
                                hizmet = govdeDegeri(govde, "hizmet");
    return [istemci, kanal, id, maliyet, kargo, hizmet](QString kimlik) {
        return istemci.kalemGuncelle(kanal, id, hizmet, std::move(kimlik), kargo, maliyet);
    };
}

} // namespace

// Has three outcomes: unreadable text sets hatali, a value within kEsik of the current one gives
// an empty result, anything else gives yeni. With 12.50 held, a blank field therefore yields yeni
// 0, while with 0 held it yields no change.
PzmKalemDegisimi pzmKalemDegisimi(const QString &metin, double mevcut) {
    // Blank is 0, as the field has always sent it.
    const std::optional<double> v =
        metin.trimmed().isEmpty() ? std::optional<double>(0.0) : dpxSayiOku(metin, pzmSayiKurali(2));
    if (!v)
        return {.hatali = true};
    if (std::abs(*v - mevcut) < kEsik)
        return {};
    return {.yeni = *v};
}

// Decides whether a save went through by comparing the amounts that were sent with those the
// server holds now; amounts outside the body are ignored. The finance read is handed out through
// okunan whichever way the comparison ends.
QCoro::Task<PzmKontrol> pzmKalemKontrol(PzmIstemci istemci, QString kanal, QString siparisNo, qint64 kalemId,
                                        Json govde,
                                        std::shared_ptr<std::optional<PzmSiparisFinansi>> okunan) {
    const PzmSiparisEki ek = co_await istemci.siparisEki(kanal, siparisNo);
    const PzmFinansKalemi *kalem = nullptr;
    if (ek.finans)
        for (const PzmFinansKalemi &k : ek.finans->kalemler)
            if (k.id == kalemId)
                kalem = &k;
    // Without the line nothing can be told: the outcome stays open.
    if (!kalem)
        throw PzmHata(QStringLiteral("Siparişin finans bilgisi okunamadı."), std::nullopt,
                      ApiErrorKind::unknown);
    *okunan = ek.finans;
    // One differing amount is enough: kargo sent as 20.00 but held as 15.00 means the save did not
    // take effect.
    for (int a = 0; a < 3; ++a)
        if (const std::optional<double> v = govdeDegeri(govde, kAnahtarlar[a]))
            if (std::abs(*v - deger(*kalem, a)) >= kEsik)
                co_return PzmKontrol{
                    false,
                    QStringLiteral("Kalem maliyetleri kaydedilmemiş (doğrulandı). Aynı istekle "
                                   "yeniden kaydedebilirsiniz."),
                    {}};
    co_return PzmKontrol{true, QStringLiteral("Kalem maliyetleri kaydedilmiş (doğrulandı)."), {}};
}

PzmKalemDuzenDenetleyici::PzmKalemDuzenDenetleyici(Kapsayici &oturum, QString kanal, QString siparisNo,
                                                   PzmFinansKalemi kalem, QObject *ust,
                                                   std::shared_ptr<BekleyenYazmalar> bekleyen)
    : QObject(ust), oturum_(oturum), kanal_(std::move(kanal)), siparisNo_(std::move(siparisNo)),
      kalem_(std::move(kalem)), okunan_(std::make_shared<std::optional<PzmSiparisFinansi>>()),
      bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)) {
    durumAyarla(new DpxFormDurumu(this));
    for (int a = 0; a < 3; ++a)
        metinler_[a] = crSayiGirdisi(deger(kalem_, a));
    // A save an earlier run left open comes back open under its id, with the values it sent: the
    // next "Kaydet" reads the finance before anything else goes.
    const std::optional<BekleyenYazma> k = bekleyen_->al(anahtar());
    // A record whose body names another line is left alone.
    if (!k || crI(azAlan(k->govde, "kalem_id")) != kalem_.id)
        return;
    // The flow has to exist before it can take over the pending record.
    akisKur(k->govde);
    const PzmIstemci istemci = pzmIstemciProvider(oturum_);
    const QString kanal_kopya = kanal_;
    if (!akis_->bekleyeniAl(
            [istemci, kanal_kopya](const Json &g) { return kalemEylemi(istemci, kanal_kopya, g); })) {
        // Nothing could be resumed, so the fields stay at the line's present amounts.
        akisBirak();
        return;
    }
    // Only amounts that were sent replace the field texts; the others keep the line's values.
    for (int a = 0; a < 3; ++a)
        if (const std::optional<double> v = govdeDegeri(k->govde, kAnahtarlar[a]))
            metinler_[a] = crSayiGirdisi(*v);
    hata_ = PzmHata::kBelirsiz;
}

PzmKalemDuzenDenetleyici::~PzmKalemDuzenDenetleyici() {
    // A late answer still updates the flow (and its pending record) and tells no one.
    if (akis_)
        akis_->dispose();
}

// Made of channel and line id, such as "pzm-kalem:abc:42". It must stay the same between runs, or
// an open save would not be found again.
QString PzmKalemDuzenDenetleyici::anahtar() const {
    return QStringLiteral("pzm-kalem:%1:%2").arg(kanal_).arg(kalem_.id);
}

void PzmKalemDuzenDenetleyici::metinYaz(Alan a, const QString &metin) {
    metinler_[a] = metin;
    Q_EMIT guncellendi();
}

bool PzmKalemDuzenDenetleyici::mesgul() const {
    return durum_ && durum_->mesgul();
}

void PzmKalemDuzenDenetleyici::durumAyarla(DpxFormDurumu *durum) {
    // Deletes only a form state this controller owns; one handed in from outside belongs to its
    // parent.
    if (durum_ && durum_->parent() == this)
        durum_->deleteLater();
    durum_ = durum;
    connect(durum, &DpxFormDurumu::mesgulDegisti, this, &PzmKalemDuzenDenetleyici::guncellendi);
}

// The line id is always in the body, so a size of 1 means nothing changed, which kaydetAdimlari
// relies on. A single unreadable field voids the whole body, so no partial save goes out.
std::optional<Json> PzmKalemDuzenDenetleyici::govde() const {
    Json g{{"kalem_id", kalem_.id}};
    for (int a = 0; a < 3; ++a) {
        const PzmKalemDegisimi d = pzmKalemDegisimi(metinler_[a], deger(kalem_, a));
        if (d.hatali)
            return std::nullopt;
        if (d.yeni)
            g[kAnahtarlar[a]] = *d.yeni;
    }
    return g;
}

void PzmKalemDuzenDenetleyici::akisKur(const Json &govde) {
    akisBirak();
    const PzmIstemci istemci = pzmIstemciProvider(oturum_);
    const QString kanal = kanal_, no = siparisNo_;
    const qint64 id = kalem_.id;
    // The check writes into this shared holder, not into the controller, so it can finish after
    // the controller is gone.
    std::shared_ptr<std::optional<PzmSiparisFinansi>> okunan = okunan_;
    akis_ = new Akis(
        kalemEylemi(istemci, kanal, govde),
        [istemci, kanal, no, id, govde, okunan]() {
            return pzmKalemKontrol(istemci, kanal, no, id, govde, okunan);
        },
        this);
    akis_->govdeAyarla(govde, Json{{"siparis_no", siparisNo_.toStdString()}});
    akis_->bekleyenDosyasiAyarla(bekleyen_, anahtar());
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &PzmKalemDuzenDenetleyici::guncellendi);
}

void PzmKalemDuzenDenetleyici::akisBirak() {
    if (!akis_)
        return;
    akis_->dispose();
    // Deleted later, not at once, because a coroutine of the flow may still be suspended or
    // running.
    akis_->deleteLater();
    akis_ = nullptr;
}

// Moves the base of comparison to the finance just read, so govde() afterwards reports only what
// still differs from the server.
void PzmKalemDuzenDenetleyici::kalemiYenile() {
    if (!*okunan_)
        return;
    for (const PzmFinansKalemi &k : (*okunan_)->kalemler)
        if (k.id == kalem_.id)
            kalem_ = k;
}

QCoro::Task<PzmKalemDuzenDenetleyici::Sonuc> PzmKalemDuzenDenetleyici::kaydet() {
    if (mesgul() || !durum_)
        co_return Sonuc::kalir;
    // Input is checked before the form turns busy, so a typing mistake starts no request.
    const std::optional<Json> g = govde();
    if (!g) {
        hata_ = kGirdiHatasi;
        Q_EMIT guncellendi();
        co_return Sonuc::kalir;
    }
    QPointer<PzmKalemDuzenDenetleyici> ben(this);
    KalemKaydi::Yazma yazma = [this, g = *g] {
        return formIstegi(kaydetAdimlari(g));
    };
    // The outcome is the editor's own (its band), the hub's flow settled by its own check.
    KalemKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<PzmHata> &) {
    }};
    QCoro::Task<KalemKaydi::Sonuc> kayit = KalemKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const KalemKaydi::Sonuc s = co_await std::move(kayit);
    // No result, or an editor closed meanwhile, counts as kalir.
    if (!ben || !s.sonuc)
        co_return Sonuc::kalir;
    co_return *s.sonuc;
}

QCoro::Task<PzmKalemDuzenDenetleyici::Sonuc> PzmKalemDuzenDenetleyici::kaydetAdimlari(Json g) {
    QPointer<PzmKalemDuzenDenetleyici> ben(this);
    hata_.clear();
    Q_EMIT guncellendi();
    // An open outcome is settled first: the finance read again tells whether the earlier save
    // went through, and only then may anything be sent.
    if (akis_ && akis_->kontrolGerekli()) {
        QPointer<Akis> a = akis_;
        Akis *acik = a;
        co_await acik->kontrolEt();
        if (!ben)
            co_return Sonuc::kalir;
        // The flow was replaced or the check settled nothing: sending now could save twice, so the
        // editor stays open with the check's message.
        if (!a || a != akis_ || a->kontrolGerekli()) {
            hata_ = a && !a->kontrolMesaji().isEmpty() ? a->kontrolMesaji() : PzmHata::kBelirsiz;
            Q_EMIT guncellendi();
            co_return Sonuc::kalir;
        }
        if (a->asama() == PzmYazmaAsamasi::dogrulandi) {
            // It went through: the fields are compared with what the server now holds.
            finans_ = *okunan_;
            mesaj_.clear();
            kalemiYenile();
            akisBirak();
            // If maliyet 10 was confirmed and the field now says 12, the new body holds maliyet 12
            // and is sent below; if the fields are untouched it holds the id alone.
            const std::optional<Json> yeni = govde();
            if (!yeni)
                co_return Sonuc::kalir;
            g = *yeni;
        }
    }
    if (g.size() == 1) {
        Q_EMIT guncellendi();
        // A finance at hand, as after the confirmation above, makes this a completed save even
        // though nothing more was sent.
        co_return finans_ ? Sonuc::kaydedildi : Sonuc::degisiklikYok;
    }
    // A flow without a body compares as null and so never matches. When the body is the same and
    // the flow may send, it is kept, so a save found not to have gone through is repeated under
    // its own id.
    const bool ayni = akis_ && akis_->govde().value_or(Json()) == g;
    if (ayni && akis_->engelli()) {
        // The same body was refused for good: sending it again cannot help.
        hata_ = akis_->sonHata() ? akis_->sonHata()->message() : QString();
        Q_EMIT guncellendi();
        co_return Sonuc::kalir;
    }
    if (!ayni || !akis_->gonderebilir())
        akisKur(g); // another body, or nothing open: a new write under a new id
    QPointer<Akis> a = akis_;
    Akis *akis = a;
    co_await akis->gonder();
    if (!ben)
        co_return Sonuc::kalir;
    // deleteLater leaves the QPointer set until the event loop runs, so the comparison with akis_
    // is what reveals a replaced flow.
    if (!a || a != akis_) {
        Q_EMIT guncellendi();
        co_return Sonuc::kalir;
    }
    if (a->asama() == PzmYazmaAsamasi::basarili) {
        if (a->sonuc()) {
            // An answer without finance must not wipe the one already held.
            if (a->sonuc()->finans)
                finans_ = a->sonuc()->finans;
            mesaj_ = a->sonuc()->mesaj;
        }
        Q_EMIT guncellendi();
        co_return Sonuc::kaydedildi;
    }
    hata_ = a->sonHata() && !a->sonHata()->message().isEmpty() ? a->sonHata()->message() : PzmHata::kBelirsiz;
    Q_EMIT guncellendi();
    co_return Sonuc::kalir;
}

} // namespace tarvix
