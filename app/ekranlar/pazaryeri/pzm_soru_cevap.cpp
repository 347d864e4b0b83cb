/*
 * Takes the answer to one question from typed text to a settled write. The constructor watches the
 * question and restores an answer left in the pending file. After that adim() decides what a press
 * means, and gonder() either builds a new flow with akisKur() or sends the present one again.
 * metin_ is what the field holds and sonGonderilen_ what the flow carries; comparing them tells a
 * retry from a new write. Code that resumes after a wait and uses members first checks that the
 * controller still exists.
 */
#include "app/ekranlar/pazaryeri/pzm_soru_cevap.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The parameters are taken by value because the coroutine still needs them after its first wait.
// An empty text never verifies, since an empty stored answer would equal it.
QCoro::Task<PzmKontrol> pzmCevapKontrol(PzmIstemci istemci, QString kanal, qint64 id, QString gonderilen) {
    const PzmSoruDetayi d = co_await istemci.soru(kanal, id);
    // Any answer is not enough: an older one, or another user's, must not verify this text.
    if (d.soru.cevap.trimmed() == gonderilen.trimmed() && !gonderilen.trimmed().isEmpty())
        co_return PzmKontrol{true, QStringLiteral("Cevap gönderilmiş (doğrulandı)."), {}};
    co_return PzmKontrol{
        false,
        QStringLiteral("Cevap gönderilmemiş (doğrulandı). Aynı istekle yeniden deneyebilirsiniz."),
        {}};
}

// Both limits are inclusive and outer spaces do not count. The size is in UTF-16 units, so an
// emoji outside the basic plane counts as two.
std::optional<QString> pzmCevapUzunlukHatasi(const QString &cevap, qint64 enAz, qint64 enCok) {
    const qsizetype n = cevap.trimmed().size();
    if (n >= enAz && n <= enCok)
        return std::nullopt;
    return QStringLiteral("Cevap %1–%2 karakter olmalı (şu an %3).").arg(enAz).arg(enCok).arg(n);
}

namespace {

// Everything is captured by copy, so a retry sends the flow's own text even when the field has
// changed since; only the id comes in with the call.
PzmSoruCevapDenetleyici::Akis::Eylem cevapEylemi(const PzmIstemci &istemci, const QString &kanal, qint64 id,
                                                 const QString &cevap, bool ai) {
    return [istemci, kanal, id, cevap, ai](QString kimlik) {
        return istemci.soruCevapla(kanal, id, cevap, ai, std::move(kimlik));
    };
}

} // namespace

// izleme_ is built from the members kanal_ and soruId_, as the parameter kanal has been moved from
// by then; both must stay declared before it.
PzmSoruCevapDenetleyici::PzmSoruCevapDenetleyici(Kapsayici &oturum, QString kanal, qint64 soruId,
                                                 bool duzenleyebilir, QObject *ust,
                                                 std::shared_ptr<BekleyenYazmalar> bekleyen)
    : QObject(ust), oturum_(oturum), kanal_(std::move(kanal)), soruId_(soruId),
      duzenleyebilir_(duzenleyebilir), izleme_(pzmSoruDetayProvider(oturum).izle({kanal_, soruId_})),
      bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)) {
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &PzmSoruCevapDenetleyici::guncellendi);
    // An answer an earlier run left open comes back as open under its id, with its text: only
    // the check, then the same text under the same id, may follow.
    const QString anahtar = QStringLiteral("pzm-soru:%1:%2").arg(kanal_).arg(soruId_);
    if (const std::optional<BekleyenYazma> k = bekleyen_->al(anahtar)) {
        const QString cevap = crS(azAlan(k->govde, "cevap"));
        const bool ai = crS(azAlan(k->govde, "kaynak")) == u"ai";
        // Without its text an entry could be neither resent nor compared, so no flow is built.
        if (cevap.isEmpty())
            return;
        akisKur(cevap, ai);
        const PzmIstemci istemci = pzmIstemciProvider(oturum_);
        const QString kanal = kanal_;
        const qint64 id = soruId_;
        // The callback ignores the body it is given because the text and its source were already
        // read from the same entry above.
        if (akis_->bekleyeniAl([istemci, kanal, id, cevap, ai](const Json &) {
                return cevapEylemi(istemci, kanal, id, cevap, ai);
            })) {
            metin_ = sonGonderilen_ = cevap;
            ai_ = ai;
        } else {
            // The entry was not taken over, so the flow goes at once; deleting it also empties the
            // QPointer akis_, and the form starts without a flow.
            akis_->dispose();
            delete akis_;
        }
    }
}

void PzmSoruCevapDenetleyici::akisKur(const QString &cevap, bool ai) {
    sonGonderilen_ = cevap;
    const PzmIstemci istemci = pzmIstemciProvider(oturum_);
    const QString kanal = kanal_;
    const qint64 id = soruId_;
    akis_ = new Akis(
        cevapEylemi(istemci, kanal, id, cevap, ai),
        [istemci, kanal, id, cevap]() { return pzmCevapKontrol(istemci, kanal, id, cevap); }, this);
    // The constructor reads these same two fields back after a restart, so their names and the
    // value "ai" must match there.
    akis_->govdeAyarla(Json{{"cevap", cevap.toStdString()}, {"kaynak", ai ? "ai" : "panel"}});
    // The key must equal the one the constructor looks up, or a kept answer would not be found.
    akis_->bekleyenDosyasiAyarla(bekleyen_, QStringLiteral("pzm-soru:%1:%2").arg(kanal_).arg(soruId_));
    // A write confirmed by the check refreshes the hub here; one that succeeds directly is
    // refreshed in gonder().
    connect(akis_, &YazmaAkisiTemeli::degisti, this, [this] {
        if (akis_ && akis_->asama() == PzmYazmaAsamasi::dogrulandi)
            pzmTazele(oturum_, true);
        Q_EMIT guncellendi();
    });
}

PzmSoruCevapDenetleyici::~PzmSoruCevapDenetleyici() {
    // A late answer still updates the flow and tells no one.
    if (akis_)
        akis_->dispose();
}

const PzmSoruDetayi *PzmSoruCevapDenetleyici::detay() const {
    const auto &d = izleme_.durum().deger;
    return d ? &*d : nullptr;
}

void PzmSoruCevapDenetleyici::tekrarDene() {
    pzmSoruDetayProvider(oturum_).yenile({kanal_, soruId_});
}

void PzmSoruCevapDenetleyici::metinYaz(const QString &metin) {
    metin_ = metin;
    if (metin_.isEmpty())
        ai_ = false;
    Q_EMIT guncellendi();
}

// False until the question has loaded.
bool PzmSoruCevapDenetleyici::formGorunur() const {
    const PzmSoruDetayi *d = detay();
    return d && (d->soru.bekliyor || !d->soru.redSebep.isEmpty() || !d->soru.redCevap.isEmpty());
}

bool PzmSoruCevapDenetleyici::mesgul() const {
    if (!akis_)
        return false;
    const PzmYazmaAsamasi a = akis_->asama();
    return a == PzmYazmaAsamasi::gonderiliyor || a == PzmYazmaAsamasi::kontrolEdiliyor;
}

bool PzmSoruCevapDenetleyici::bitti() const {
    if (!akis_)
        return false;
    const PzmYazmaAsamasi a = akis_->asama();
    return a == PzmYazmaAsamasi::basarili || a == PzmYazmaAsamasi::dogrulandi;
}

// An uncertain outcome closes the button until the status is checked, so that the answer is not
// sent twice; alanAcik() leaves the text field open in that state.
bool PzmSoruCevapDenetleyici::cevaplaAcik() const {
    return duzenleyebilir_ && !mesgul() && !bitti() && !(akis_ && akis_->kontrolGerekli());
}

// The condition is the one adim() uses for ayniIstek, and the two must change together or the
// label would promise another step. Only metin_ is trimmed, as gonder() hands akisKur() trimmed
// text.
QString PzmSoruCevapDenetleyici::cevaplaEtiketi() const {
    return akis_ && akis_->gonderebilir() && akis_->deneme() >= 1 && metin_.trimmed() == sonGonderilen_
               ? QStringLiteral("Tekrar dene (aynı istek)")
               : QStringLiteral("Cevapla");
}

QString PzmSoruCevapDenetleyici::cevaplaIpucu() const {
    if (!duzenleyebilir_)
        return PzmHata::yetkiMetni(QStringLiteral("marketplace.edit"));
    if (bitti())
        return QStringLiteral("Cevap gönderildi.");
    if (akis_ && akis_->kontrolGerekli())
        return QStringLiteral("Sonuç belirsiz: önce durumu sorgulayın.");
    return {};
}

PzmSoruCevapDenetleyici::Adim PzmSoruCevapDenetleyici::adim(QString *uzunlukMetni) const {
    if (!cevaplaAcik())
        return Adim::hicbiri;
    const PzmSoruDetayi *d = detay();
    // Until the question has loaded, the limits 10 and 2000 stand in for the server's. The length
    // is checked before the retry case.
    const std::optional<QString> hata = pzmCevapUzunlukHatasi(metin_, d ? d->enAz : 10, d ? d->enCok : 2000);
    if (hata) {
        if (uzunlukMetni)
            *uzunlukMetni = *hata;
        return Adim::uzunlukHatasi;
    }
    if (akis_ && akis_->gonderebilir() && akis_->deneme() >= 1 && metin_.trimmed() == sonGonderilen_)
        return Adim::ayniIstek;
    return Adim::onayGerekli;
}

QCoro::Task<QString> PzmSoruCevapDenetleyici::gonder() {
    // The step is worked out again here, so a press that comes after the state has changed sends
    // nothing.
    const Adim a = adim();
    if (a != Adim::onayGerekli && a != Adim::ayniIstek)
        co_return QString();
    if (a == Adim::onayGerekli) {
        // Another text is another write: a new flow under a new id.
        if (akis_) {
            // dispose() silences the old flow before akis_ moves on, because the signal handler
            // reads akis_ and not its sender. deleteLater() puts the deletion off until control is
            // back in the event loop.
            akis_->dispose();
            akis_->deleteLater();
        }
        akisKur(metin_.trimmed(), ai_);
    }
    QPointer<PzmSoruCevapDenetleyici> ben(this);
    QPointer<Akis> akis = akis_;
    Akis *a2 = akis;
    co_await a2->gonder();
    // During the wait the controller or the flow may be deleted, or another flow may take its
    // place. ben is tested first because akis_ is a member.
    if (!ben || !akis || akis != akis_)
        co_return QString();
    if (akis->asama() != PzmYazmaAsamasi::basarili)
        co_return QString();
    pzmTazele(oturum_, true);
    co_return akis->sonuc() ? akis->sonuc()->mesaj : QStringLiteral("Cevap gönderildi.");
}

QCoro::Task<> PzmSoruCevapDenetleyici::kontrolEt() {
    if (!akis_ || !akis_->kontrolEdilebilir())
        co_return;
    // No member is touched after the wait; the outcome reaches the screen through the flow's
    // degisti signal.
    Akis *a = akis_;
    co_await a->kontrolEt();
}

QCoro::Task<> PzmSoruCevapDenetleyici::taslakAl() {
    // taslakta_ keeps a second draft from starting while one is on its way.
    if (taslakta_ || !duzenleyebilir_ || mesgul())
        co_return;
    QPointer<PzmSoruCevapDenetleyici> ben(this);
    taslakta_ = true;
    not__.clear();
    Q_EMIT guncellendi();
    const PzmIstemci istemci = pzmIstemciProvider(oturum_);
    const QString kanal = kanal_;
    const qint64 id = soruId_;
    QCoro::Task<IstekYaniti<QString>> istek = yanitiBekle(istemci.soruAiTaslak(kanal, id));
    // A failure comes back as a value with hata set, so taslakta_ is reset below in that case too.
    const IstekYaniti<QString> taslak = co_await std::move(istek);
    if (!ben)
        co_return;
    taslakta_ = false;
    if (taslak.deger) {
        // The draft replaces the field's text, and the AI mark then stays through edits until the
        // field is emptied. On failure both keep their values and only the note changes.
        metin_ = *taslak.deger;
        ai_ = true;
        not__ = QStringLiteral("Taslak hazır; göndermeden önce okuyun.");
    } else {
        not__ = pzmHataMetni(taslak.hata);
    }
    Q_EMIT guncellendi();
}

} // namespace tarvix
