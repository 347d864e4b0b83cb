/*
 * Runs the create of a new bank or text template from a dialog body on the session's write flow,
 * so that an unclear outcome can be settled without making a second record. tanimOlusturmasi ties
 * the flow to a read-back that searches the server's list for the body sent. A window calls
 * olusturmaKur once its layout exists and olusturmaGonder to save; settled answers, from the save
 * or from the band, end in uygula. The flow outlives the window, so callbacks hold guarded
 * pointers and the open state is read from the flow.
 */
#include "app/ekranlar/teklif/ek/tanim_olusturma.h"

#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

namespace {

const QString kBankaYolu = QStringLiteral("/teklif-ek/tanimlar/banka-kaydet");

// Trims both sides of a comparison, so stray outer spaces in a stored record do not hide a match.
QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a)).trimmed();
}

// The bank the body made: same title and IBANs; the newest when several are.
QCoro::Task<std::optional<Json>> bankaBul(TeklifIstemci *istemci, Json govde) {
    // An exception from getir is not caught, so a failed read is never taken for a bank that does
    // not exist.
    const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/tanimlar/banka-liste"));
    std::optional<Json> bulunan;
    qint64 enYeni = 0;
    for (const Json &b : azL(azAlan(azAlan(zarf, "data"), "bankalar"))) {
        bool ayni = true;
        // The default mark secili is not compared: a bank that differs from the body in nothing
        // else still matches.
        for (const char *a : {"baslik", "tl_iban", "euro_iban", "dolar_iban"})
            ayni = ayni && m(b, a) == m(govde, a);
        const qint64 id = azI(azAlan(b, "id"));
        // The first match is taken whatever its id, later ones when their id is higher: matches 7,
        // 12 and 9 leave 12.
        if (ayni && (!bulunan || id > enYeni)) {
            enYeni = id;
            // Shaped like an accepted answer, so uygula can read the message from it as from a
            // direct reply.
            bulunan = Json{{"success", true}, {"message", "Banka eklendi."}, {"data", {{"id", id}}}};
        }
    }
    co_return bulunan;
}

// The text template the body made: of its kind, same title, text and order; the newest when
// several are.
QCoro::Task<std::optional<Json>> metinBul(TeklifIstemci *istemci, Json govde) {
    const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/tanimlar/liste"));
    const std::string tur = m(govde, "tur").toStdString();
    std::optional<Json> bulunan;
    qint64 enYeni = 0;
    // The list is grouped by kind, so tur picks the array to search; a template of another kind
    // with the same text is not seen.
    for (const Json &t : azL(azAlan(azAlan(azAlan(zarf, "data"), "tanimlar"), tur.c_str()))) {
        const qint64 id = azI(azAlan(t, "id"));
        const bool ayni = m(t, "baslik") == m(govde, "baslik") && m(t, "aciklama") == m(govde, "aciklama") &&
                          azI(azAlan(t, "sira")) == azI(azAlan(govde, "sira"));
        if (ayni && (!bulunan || id > enYeni)) {
            enYeni = id;
            bulunan = Json{{"success", true}, {"message", "Tanım eklendi."}, {"data", {{"id", id}}}};
        }
    }
    co_return bulunan;
}

} // namespace

TanimOlusturma tanimOlusturmasi(Kapsayici &oturum, const QString &niyet, const QString &yol, TanimBulucu bul,
                                QString eklendi, bool belgeGerekir,
                                std::function<std::function<QCoro::Task<Json>(QString)>(const Json &)> uret) {
    SzYazmalar &yazmalar = szYazmalar(oturum);
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum);
    // The read-back looks for the body the flow holds (also one taken up from the pending file).
    SzYazmalar::GeriOkuma geriOku = [istemci, bul](QString, Json govde) {
        return bul(istemci, std::move(govde));
    };
    SzOlusturmaAkisi &akis = yazmalar.akis(niyet, yol, belgeGerekir, std::move(geriOku), std::move(uret));
    // The flow outlives its windows: a new window is a new thing, unless the last one's create is
    // still open (or being sent), which it takes up instead.
    akis.sifirla();
    // deger stays empty here, so the window closes with the server's message unless the caller
    // sets it afterwards.
    return {.akis = &akis,
            .yazmalar = &yazmalar,
            .yol = yol,
            .eklendi = std::move(eklendi),
            .belgeGerekir = belgeGerekir};
}

TanimOlusturma tanimBankaOlusturmasi(Kapsayici &oturum) {
    return tanimOlusturmasi(oturum, QStringLiteral("tanim:banka:yeni"), kBankaYolu, &bankaBul,
                            QStringLiteral("Banka eklendi."));
}

TanimOlusturma tanimMetinOlusturmasi(Kapsayici &oturum, const QString &tur) {
    // The kind is part of the intent, so an open create of one kind does not hold up a new
    // template of another.
    return tanimOlusturmasi(oturum, QStringLiteral("tanim:metin:yeni:") + tur,
                            QStringLiteral("/teklif-ek/tanimlar/kaydet"), &metinBul,
                            QStringLiteral("Tanım eklendi."));
}

TanimOlusturmaGovdesi::TanimOlusturmaGovdesi(SzSorular &sorular, TanimOlusturma olusturma, QWidget *ust)
    : SzPencereGovdesi(sorular, ust), olusturma_(std::move(olusturma)) {}

TanimOlusturmaGovdesi::~TanimOlusturmaGovdesi() = default;

BelirsizBant *TanimOlusturmaGovdesi::bant() const {
    return bagi_ ? bagi_->bant() : nullptr;
}

std::optional<Json> TanimOlusturmaGovdesi::acikGovde() const {
    // A create still being sent gives none, as does an edit; just an open outcome hands its body
    // back.
    if (olusturma_.akis && olusturma_.akis->asama() == YazmaAsamasi::belirsiz && olusturma_.akis->govde())
        return olusturma_.akis->govde();
    return std::nullopt;
}

std::optional<Json> TanimOlusturmaGovdesi::olusturmaKur(QVBoxLayout *dizi) {
    if (!olusturma_.akis)
        return std::nullopt;
    QPointer<TanimOlusturmaGovdesi> ben(this);
    Bagi::Ayar ayar;
    ayar.bulunamadi = QStringLiteral(
        "Sunucuda bu kayıt bulunamadı. \"Tekrar dene\" aynı kaydı aynı işlem numarasıyla gönderir; ikinci "
        "bir kayıt oluşmaz. Alanları değiştirip kaydederseniz yeni kayıt olarak gider.");
    ayar.uygula = [ben](const std::optional<Json> &sonuc, const std::optional<TeklifHata> &hata) {
        if (ben)
            ben->uygula(sonuc, hata);
    };
    // Counted stored: the window closes with the toast, and the list reads again.
    ayar.kaydedildi = [ben] {
        if (ben)
            ben->bitir(QVariant(ben->olusturma_.eklendi));
    };
    bagi_ = new Bagi(*olusturma_.akis, std::move(ayar), this);
    // Index 0 puts the band above the fields although they were added to the layout earlier.
    dizi->insertWidget(0, bagi_->bant());
    connect(olusturma_.akis, &YazmaAkisiTemeli::degisti, this, [ben] {
        if (ben && ben->bagi_)
            ben->bagi_->ciz();
    });
    // The flow may have reached its stage before the connection above existed, so the band is
    // drawn once by hand.
    bagi_->ciz();
    const std::optional<Json> acik = acikGovde();
    // Taking up an open create counts as open from the start, even if the user closes the window
    // without pressing anything.
    belirsizOldu_ = acik.has_value();
    return acik;
}

void TanimOlusturmaGovdesi::showEvent(QShowEvent *olay) {
    SzPencereGovdesi::showEvent(olay);
    // The body learns its window when it is shown, which is later than olusturmaKur in the
    // constructor.
    if (bagi_ && pencere())
        bagi_->pencereAyarla(pencere());
}

QCoro::Task<> TanimOlusturmaGovdesi::olusturmaGonder(Json govde) {
    if (!olusturma_.akis)
        co_return;
    // govde is copied into the send here, before the next statement moves it away.
    SzOlusturmaAkisi::Gonderim gonderim =
        olusturma_.yazmalar->gonderim(olusturma_.yol, govde, olusturma_.belgeGerekir);
    auto is = olusturmaGonder(std::move(govde), std::move(gonderim));
    co_await is;
}

QCoro::Task<> TanimOlusturmaGovdesi::olusturmaGonder(Json govde,
                                                     std::function<QCoro::Task<Json>(QString)> gonderim) {
    // Returns without an error while busy, once a result is set, or when olusturmaKur has not run.
    if (mesgul() || sonuc() || !bagi_)
        co_return;
    QPointer<TanimOlusturmaGovdesi> ben(this);
    SzOlusturmaAkisi *akis = olusturma_.akis;
    if (bagi_->pencere() == nullptr && pencere())
        bagi_->pencereAyarla(pencere());
    mesgulAyarla(true);
    Bagi::Gorev gorev = akis->yaz(govde, std::move(gonderim));
    const Bagi::Sonuc s = co_await bagi_->calistir(std::move(gorev));
    // The window may have been closed during the wait; no member may be touched then, and the flow
    // keeps the outcome itself.
    if (!ben)
        co_return;
    mesgulAyarla(false);
    if (!s.durumHatasi.isEmpty() && !s.sonuc) {
        // Nothing went: the open create could not be settled, or was found absent just now.
        bagi_->metinAyarla(s.durumHatasi);
        co_return;
    }
    uygula(s.sonuc, s.hata);
}

void TanimOlusturmaGovdesi::uygula(const std::optional<Json> &sonuc, const std::optional<TeklifHata> &hata) {
    if (sonuc) {
        if (!olusturma_.deger) {
            bitir(QVariant(szSunucuMesaji(*sonuc)));
            return;
        }
        // Shown before bitir, while this body is still there to be the toast's context.
        if (const QString mesaj = szSunucuMesaji(*sonuc); !mesaj.isEmpty())
            sorular_.bildirim(this, mesaj);
        bitir(olusturma_.deger(*sonuc));
        return;
    }
    // Comes before the error is looked at: an open outcome can carry an error too, and handling
    // that as a refusal would reset a create the server may have stored.
    if (olusturma_.akis->asama() == YazmaAsamasi::belirsiz) {
        belirsizOldu_ = true;
        bagi_->metniYenile();
        return;
    }
    bagi_->ciz();
    if (!hata)
        return;
    // Refused: nothing was made.
    const QString metin = hata->message();
    olusturma_.akis->sifirla();
    // uygula is no coroutine and does not wait: a QCoro task starts at once and runs on after its
    // Task object is gone.
    QCoro::Task<> is = uyar(QStringLiteral("Kaydedilemedi"), metin);
    Q_UNUSED(is);
}

} // namespace tarvix
