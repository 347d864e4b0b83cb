/*
 * Carries the approval of one invoice, either issuing it or forwarding an issued one, from the
 * tick to a verified end. The controller wraps a write flow that sends under one id and, when the
 * outcome is unclear, asks the server before anything is sent again. The free functions judge an
 * answer, word it as bands and read the order's state back. A pending file keyed by channel and
 * order number keeps an open write across windows, and a later order list can close such records.
 */
#include "app/ekranlar/pazaryeri/pzm_fatura.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace tarvix {

namespace {

// This word is stored in the pending record as "mod" and compared again when it is read back, so
// changing it would make old forward records read as issues.
const char *modAdi(PzmFaturaModu mod) {
    return mod == PzmFaturaModu::iletim ? "iletim" : "kesim";
}

const QString kDogrulanamadi = QStringLiteral(
    "Sunucu işlemin tamamlandığını bildirdi ama fatura bilgisi dönmedi; faturanın kesilip kesilmediği "
    "doğrulanamadı. Yeniden göndermeden önce durumu sorgulayın.");

// The send of one approval: an answer that may hide an issued invoice without showing it is left
// open, so only the status check (never a blind resend) can follow it.
QCoro::Task<PzmFaturaSonucu> faturaGonder(PzmIstemci istemci, QString kanal, QString no, PzmFaturaModu mod,
                                          QString kimlik) {
    PzmFaturaSonucu s = co_await istemci.faturaKes(std::move(kanal), std::move(no), std::move(kimlik));
    if (pzmFaturaCikisi(s, mod) == PzmFaturaCikisi::dogrulanamadi) {
        // Thrown instead of returned, so the flow does not take the answer for a success although
        // its status was 200. A forward never gets here, since its outcome is either kesildi or
        // reddedildi.
        const PzmHata temel(kDogrulanamadi, 200, ApiErrorKind::invalidResponse);
        throw PzmHata(temel.belirsizKopyasi(kDogrulanamadi));
    }
    co_return s;
}

PzmFaturaOnayDenetleyici::Akis::Eylem eylem(const PzmIstemci &istemci, const QString &kanal,
                                            const QString &no, PzmFaturaModu mod) {
    // Everything is captured by value and passed on by value, because the send is a coroutine that
    // may still be waiting when this function object is gone.
    return [istemci, kanal, no, mod](QString kimlik) {
        return faturaGonder(istemci, kanal, no, mod, std::move(kimlik));
    };
}

} // namespace

bool pzmFaturaCanli(const PzmFaturaOnizleme &o) {
    // Only the exact word "production" means a live invoice; an empty or other value does not.
    return o.ortam == u"production";
}

QString pzmFaturaTipi(const PzmFaturaOnizleme &o) {
    return o.tipEtiket.isEmpty() ? o.tip : o.tipEtiket;
}

QString pzmFaturaIletimMetni(const PzmFaturaOnizleme &o) {
    if (o.uploadSupported)
        return QStringLiteral("Kesildikten sonra fatura aynı işlemde pazaryerine iletilir.");
    // The server's own hint goes before the general sentence.
    return o.uploadHint.isEmpty() ? QStringLiteral("Bu pazaryerine otomatik iletim yok.") : o.uploadHint;
}

// The order of the tests is the rule. A forward is judged by uploaded alone, whatever the success
// flag says. An issue must first be reported successful; the queue is tested before the invoice,
// because a queued one need not have a number yet. Success with neither queue, invoice nor number
// proves nothing and becomes dogrulanamadi.
PzmFaturaCikisi pzmFaturaCikisi(const PzmFaturaSonucu &s, PzmFaturaModu mod) {
    if (mod == PzmFaturaModu::iletim)
        return s.fatura.uploaded ? PzmFaturaCikisi::kesildi : PzmFaturaCikisi::reddedildi;
    if (!s.basarili)
        return PzmFaturaCikisi::reddedildi;
    if (s.kuyrukta)
        return PzmFaturaCikisi::kuyrukta;
    if (s.fatura.hasInvoice || !s.fatura.invoiceNumber.isEmpty())
        return PzmFaturaCikisi::kesildi;
    return PzmFaturaCikisi::dogrulanamadi;
}

// Words an outcome as one band: the server's message if there is one, else a sentence chosen by
// outcome and mode. For an issued invoice whose "yukleme" step failed, the outcome is kesildi, the
// tone uyari, and the failed step is listed as "İletim".
PzmFaturaBandi pzmFaturaSonucBandi(const PzmFaturaSonucu &s, PzmFaturaModu mod) {
    const bool iletim = mod == PzmFaturaModu::iletim;
    const PzmFaturaCikisi c = pzmFaturaCikisi(s, mod);
    const bool iyi = c != PzmFaturaCikisi::reddedildi;
    PzmFaturaBandi b;
    b.metin = s.mesaj;
    if (b.metin.isEmpty()) {
        if (c == PzmFaturaCikisi::kuyrukta)
            b.metin =
                QStringLiteral("Fatura e-fatura kuyruğuna alındı; kesildiğinde giden faturalarda görünür.");
        else if (iletim)
            b.metin = iyi ? QStringLiteral("Fatura pazaryerine iletildi.")
                          : QStringLiteral("Fatura pazaryerine iletilemedi.");
        else
            b.metin = iyi ? QStringLiteral("Fatura işlemi tamamlandı.")
                          : QStringLiteral("Fatura işlemi tamamlanamadı.");
    }
    const bool yuklemeHatali = std::any_of(s.adimlar.begin(), s.adimlar.end(), [](const PzmFaturaAdimi &a) {
        return a.adim == u"yukleme" && !a.basarili;
    });
    if (!iyi)
        b.ton = PzmFaturaTonu::tehlike;
    else if (c == PzmFaturaCikisi::kuyrukta)
        b.ton = PzmFaturaTonu::bilgi;
    else
        b.ton = yuklemeHatali ? PzmFaturaTonu::uyari : PzmFaturaTonu::basari;
    // The failed steps say why: all of them for a failed outcome, the forwarding's for an issued
    // invoice that did not reach the marketplace.
    if (!iyi || b.ton == PzmFaturaTonu::uyari)
        for (const PzmFaturaAdimi &a : s.adimlar) {
            if (a.basarili)
                continue;
            QStringList parca{a.mesaj};
            if (!a.kanit.isEmpty())
                parca << QStringLiteral("(kanıt: ") + a.kanit + u')';
            // Drops an empty message so that no stray space leads the line: with only the evidence
            // "X1" the text is "(kanıt: X1)".
            parca.removeAll(QString());
            b.satirlar.append({a.adim == u"yukleme" ? QStringLiteral("İletim") : QStringLiteral("Kesim"),
                               parca.join(u' ')});
        }
    return b;
}

// Sends nothing but a read of the order detail. When tamam is false, the write is known not to
// have happened, and repeating it under the same id is allowed.
QCoro::Task<PzmKontrol> pzmFaturaKontrol(PzmIstemci istemci, QString kanal, QString no, PzmFaturaModu mod) {
    const PzmSiparisDetayi d = co_await istemci.siparisDetayi(std::move(kanal), std::move(no));
    PzmKontrol k;
    if (mod == PzmFaturaModu::iletim) {
        k.tamam = d.fatura.uploaded;
        k.mesaj = k.tamam
                      ? QStringLiteral("Fatura pazaryerine iletilmiş (doğrulandı).")
                      : QStringLiteral("Fatura pazaryerine iletilmemiş (doğrulandı). Aynı istekle yeniden "
                                       "deneyebilirsiniz.");
        co_return k;
    }
    // The flag alone decides; the invoice number only completes the message.
    k.tamam = d.fatura.hasInvoice;
    if (k.tamam) {
        k.mesaj = QStringLiteral("Fatura kesilmiş (doğrulandı)");
        if (!d.fatura.invoiceNumber.isEmpty())
            k.mesaj += QStringLiteral(" · ") + d.fatura.invoiceNumber;
        k.mesaj += u'.';
    } else {
        k.mesaj =
            QStringLiteral("Fatura kesilmemiş (doğrulandı). Aynı istekle yeniden deneyebilirsiniz; çift "
                           "fatura oluşmaz.");
    }
    co_return k;
}

QString pzmFaturaAnahtari(const QString &kanal, const QString &no) {
    // Trimmed so that " 123 " and "123" share one record. The two-argument arg() fills both places
    // in one pass, so a percent sign in the channel is never taken for a place to fill.
    return QStringLiteral("pzm-fatura:%1:%2").arg(kanal, no.trimmed());
}

std::optional<PzmFaturaModu> pzmFaturaBekleyeni(const BekleyenYazmalar &dosya, const QString &kanal,
                                                const QString &no) {
    const std::optional<BekleyenYazma> k = dosya.al(pzmFaturaAnahtari(kanal, no));
    if (!k)
        return std::nullopt;
    // A record without a readable "mod" counts as an issue.
    return crS(azAlan(k->ek, "mod")) == u"iletim" ? PzmFaturaModu::iletim : PzmFaturaModu::kesim;
}

void pzmFaturaBekleyenleriSonuclandir(BekleyenYazmalar &dosya, const QString &kanal,
                                      const QList<PzmSiparisSatiri> &satirlar) {
    // Without a pending file or without rows there is nothing to compare.
    if (dosya.yol().isEmpty() || satirlar.isEmpty())
        return;
    QSet<QString> kesilmis;
    // Only a row that shows an issued invoice is evidence. An order that is absent from the list
    // or has another state leaves its record open.
    for (const PzmSiparisSatiri &s : satirlar)
        if (s.faturaDurumu == u"kesildi")
            kesilmis.insert(pzmFaturaAnahtari(kanal, s.siparisNo));
    if (kesilmis.isEmpty())
        return;
    bekleyenleriSonuclandir(dosya, [&kesilmis](const QString &anahtar, const BekleyenYazma &k) {
        // A forward's record stays: the list shows an issued invoice either way.
        return kesilmis.contains(anahtar) && crS(azAlan(k.ek, "mod")) != u"iletim" ? BekleyenDurumu::yazilmis
                                                                                   : BekleyenDurumu::acik;
    });
}

PzmFaturaOnayDenetleyici::PzmFaturaOnayDenetleyici(Kapsayici &oturum, QString kanal, QString no,
                                                   PzmFaturaModu mod, QObject *ust,
                                                   std::shared_ptr<BekleyenYazmalar> bekleyen)
    : QObject(ust), kanal_(std::move(kanal)), no_(no.trimmed()), mod_(mod),
      istemci_(pzmIstemciProvider(oturum)),
      bekleyen_(bekleyen ? std::move(bekleyen) : pzmBekleyenDosyasi(oturum)) {
    // An open write of this order, from an earlier window or before a crash, goes first: only its
    // check, then the same request under the same id, may follow.
    const std::optional<PzmFaturaModu> acik = pzmFaturaBekleyeni(*bekleyen_, kanal_, no_);
    // The record's mode replaces the caller's, and must do so before akisKur(), whose actions copy
    // mod_. A window opened to issue thus continues an open forward as a forward.
    if (acik)
        mod_ = *acik;
    akisKur();
    if (acik) {
        const PzmIstemci istemci = istemci_;
        const QString k = kanal_, n = no_;
        const PzmFaturaModu m = mod_;
        // The flow gets a way to rebuild its send action. The stored body is ignored, since
        // channel, number and mode already define the request.
        devralindi_ =
            akis_->bekleyeniAl([istemci, k, n, m](const Json &) { return eylem(istemci, k, n, m); });
        // The tick was given for the request that went out.
        onay_ = devralindi_;
    }
}

PzmFaturaOnayDenetleyici::~PzmFaturaOnayDenetleyici() {
    // The flow is a child and is deleted later by the QObject base; it is shut down here, while
    // this object's members still exist.
    akis_->dispose();
}

void PzmFaturaOnayDenetleyici::akisKur() {
    const PzmIstemci istemci = istemci_;
    const QString k = kanal_, n = no_;
    const PzmFaturaModu m = mod_;
    // Both actions hold copies and not this object, so a send or check under way does not reach
    // into a controller that has been destroyed.
    akis_ = new Akis(
        eylem(istemci, k, n, m), [istemci, k, n, m] { return pzmFaturaKontrol(istemci, k, n, m); }, this);
    // The request has no body of its own; the mode travels in the record's extra part, where
    // pzmFaturaBekleyeni finds it again.
    akis_->govdeAyarla(Json::object(), Json{{"mod", modAdi(m)}});
    // Only a signed-in user has a pending file; without one nothing is kept (and nothing refused).
    if (!bekleyen_->yol().isEmpty())
        akis_->bekleyenDosyasiAyarla(bekleyen_, pzmFaturaAnahtari(k, n));
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &PzmFaturaOnayDenetleyici::degisti);
}

bool PzmFaturaOnayDenetleyici::bitti() const {
    const PzmYazmaAsamasi a = akis_->asama();
    return a == PzmYazmaAsamasi::basarili || a == PzmYazmaAsamasi::dogrulandi;
}

bool PzmFaturaOnayDenetleyici::onayDegistirilebilir() const {
    // The tick is locked while a request runs and once the write is done, so it keeps matching
    // what was sent.
    return !mesgul() && !bitti();
}

void PzmFaturaOnayDenetleyici::onayla(bool evet) {
    // Setting the same value again emits nothing, which keeps a view that sets the tick on redraw
    // from looping.
    if (!onayDegistirilebilir() || onay_ == evet)
        return;
    onay_ = evet;
    Q_EMIT degisti();
}

bool PzmFaturaOnayDenetleyici::gonderebilir() const {
    // Two gates: the user's tick, where one is required, and the flow's own readiness.
    return (!onayGerekli() || onay_) && akis_->gonderebilir();
}

QCoro::Task<> PzmFaturaOnayDenetleyici::gonder() {
    // Tested here too, so a call that does not come through an enabled button sends nothing. After
    // the await no member is touched, as the controller may be gone by then.
    if (!gonderebilir())
        co_return;
    QPointer<Akis> akis(akis_);
    co_await akis->gonder();
}

QCoro::Task<> PzmFaturaOnayDenetleyici::kontrolEt() {
    if (!akis_->kontrolEdilebilir())
        co_return;
    QPointer<Akis> akis(akis_);
    co_await akis->kontrolEt();
}

QString PzmFaturaOnayDenetleyici::birincilEtiket() const {
    // A running send goes before the attempt count, so a retry under way also reads "İşleniyor…".
    // After a first attempt the label says that the same request is repeated.
    if (akis_->asama() == PzmYazmaAsamasi::gonderiliyor)
        return QStringLiteral("İşleniyor…");
    if (akis_->deneme() > 0)
        return QStringLiteral("Tekrar dene (aynı istek)");
    return mod_ == PzmFaturaModu::iletim ? QStringLiteral("Pazaryerine ilet")
                                         : QStringLiteral("Faturayı kes");
}

QString PzmFaturaOnayDenetleyici::solEtiket() const {
    return bitti() ? QStringLiteral("Kapat") : QStringLiteral("Vazgeç");
}

// Maps the flow's phase to what the window shows. Waiting gives no band, and the flow's own check
// message, if any, is added below the phase's band.
QList<PzmFaturaBandi> PzmFaturaOnayDenetleyici::bantlar() const {
    QList<PzmFaturaBandi> l;
    // The last error's text, or the given sentence when there is no error or its message is empty.
    const auto hataMetni = [this](const QString &yedek) {
        const std::optional<PzmHata> &h = akis_->sonHata();
        return h && !h->message().isEmpty() ? h->message() : yedek;
    };
    switch (akis_->asama()) {
    case PzmYazmaAsamasi::bekliyor:
        break;
    case PzmYazmaAsamasi::gonderiliyor:
        l << PzmFaturaBandi{.ton = PzmFaturaTonu::bilgi,
                            .metin =
                                QStringLiteral("İşleniyor… Pencereyi kapatmayın; bu işlem bir dakikaya kadar "
                                               "sürebilir."),
                            .doner = true};
        break;
    case PzmYazmaAsamasi::basarili:
        if (akis_->sonuc())
            l << pzmFaturaSonucBandi(*akis_->sonuc(), mod_);
        break;
    case PzmYazmaAsamasi::hata:
        // A failure is shown as a warning once a check result exists, as the state is then known;
        // without one it is shown as an error. The query button appears only if the flow allows a
        // check.
        l << PzmFaturaBandi{.ton = akis_->kontrol() ? PzmFaturaTonu::uyari : PzmFaturaTonu::tehlike,
                            .metin = hataMetni(QStringLiteral("İşlem tamamlanamadı.")),
                            .sorgula = akis_->kontrolEdilebilir()};
        break;
    case PzmYazmaAsamasi::belirsiz:
        // An uncertain outcome always offers the query, the step that has to come before another
        // send.
        l << PzmFaturaBandi{
            .ton = PzmFaturaTonu::uyari, .metin = hataMetni(PzmHata::kBelirsiz), .sorgula = true};
        break;
    case PzmYazmaAsamasi::kontrolEdiliyor:
        l << PzmFaturaBandi{.ton = PzmFaturaTonu::bilgi,
                            .metin = QStringLiteral("Faturanın durumu sunucudan okunuyor…"),
                            .doner = true};
        break;
    case PzmYazmaAsamasi::dogrulandi:
        l << PzmFaturaBandi{.ton = PzmFaturaTonu::basari,
                            .metin = akis_->kontrol() && !akis_->kontrol()->mesaj.isEmpty()
                                         ? akis_->kontrol()->mesaj
                                         : QStringLiteral("Doğrulandı.")};
        break;
    }
    // Independent of the phase: an uncertain write with a check message shows two bands, the
    // warning and this one.
    if (!akis_->kontrolMesaji().isEmpty())
        l << PzmFaturaBandi{.ton = PzmFaturaTonu::tehlike, .metin = akis_->kontrolMesaji()};
    return l;
}

} // namespace tarvix
