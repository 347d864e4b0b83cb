/*
 * Carries a write from an order screen through an SsYazmaAkisi and turns its outcome into stored,
 * open or refused. ssYazmaAkisi makes the flow and takes up a write left pending; ssGonderim
 * supplies the send; ssYaz or ssKaydet runs it, and the band offers the ways to settle one left
 * open. The flow is shared by these parts and may be destroyed during a wait, so coroutines hold
 * it in a QPointer and test it again before using it after an await.
 */
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/site_siparis_yazma.h"

#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <stdexcept>

namespace tarvix {

namespace {

// Each send is a plain coroutine function, never a lambda.
QCoro::Task<Json> gonder(const EtAktarim *aktarim, QString yol, Json govde, QString kimlik) {
    // The parameters are taken by value so that they live in the coroutine frame until the answer
    // comes. aktarim is a bare pointer and must outlive the send.
    co_return co_await aktarim->gonder(std::move(yol), std::move(govde), std::move(kimlik));
}

using SsKaydi = FormKaydi<Json, EtHata>;

// A changed write while the earlier one is open waits. The reason is the earlier one: still
// uncertain (the band above settles it) or read back as stored, in the flow's own words.
QString durumHatasiMetni(const SsYazmaAkisi *akis, const QString &neden) {
    return akis && akis->asama() == YazmaAsamasi::belirsiz && neden == YazmaAkisiTemeli::kSurenIslem
               ? QStringLiteral("Önceki işlemin sonucu belirsiz: önce onu sonuçlandırın (kaydedilmiş ya "
                                "da aynı istekle tekrar gönder).")
               : neden;
}

QCoro::Task<> bekleyeniSil(QPointer<SsYazmaAkisi> akis) {
    if (akis)
        co_await akis->kaydedildiSay();
}

QCoro::Task<> tekrarla(QPointer<SsYazmaAkisi> akis, std::function<void()> sonra) {
    if (!akis)
        co_return;
    const std::optional<Json> s = co_await akis->tekrarDene();
    // The flow may have gone during the await, and whatever sonra refers to may have gone with it,
    // so both the flow and a result are required before calling it.
    if (akis && s && sonra)
        sonra();
}

QCoro::Task<> sor(QPointer<SsYazmaAkisi> akis, std::function<void()> sonra) {
    if (!akis)
        co_return;
    const YazmaSorgusu s = co_await akis->durumuSor();
    // Only a write found completed triggers the reload; after any other answer the flow keeps its
    // state and the user chooses again.
    if (akis && s == YazmaSorgusu::tamamlandi && sonra)
        sonra();
}

} // namespace

std::shared_ptr<BekleyenYazmalar> ssBekleyenDosyasi(Kapsayici &oturum) {
    // Flows of this module share the one store and are told apart by the key given to each.
    return kullanicininBekleyenYazmalari(oturum, QStringLiteral("eticaret"));
}

const EtAktarim &ssAktarim(Kapsayici &oturum) {
    return ssIstemciProvider(oturum).aktarim();
}

SsYazmaAkisi::Gonderim ssGonderim(const EtAktarim *aktarim, QString yol, Json govde) {
    // The body is copied on each call, not moved out, so the same send can run again with
    // identical content under the same id. The lambda only starts gonder, whose frame holds its
    // own copies.
    return [aktarim, yol, govde](QString kimlik) {
        return gonder(aktarim, yol, govde, std::move(kimlik));
    };
}

SsYazmaAkisi *ssYazmaAkisi(Kapsayici &oturum, const QString &yol, const QString &anahtar,
                           SsYazmaAkisi::Sonuclandirma geriOku, QObject *ust) {
    // An open write waits for the user: a status change resent by itself would tell the buyer twice.
    auto *akis = new SsYazmaAkisi({}, std::move(geriOku), YazmaAkisiAyari{.otomatikTekrar = 0}, ust);
    // The store and key come first, since the restore below looks for the open write under them. A
    // send cannot be kept in a file, so it is rebuilt from the stored body and this path.
    akis->bekleyenDosyasiAyarla(ssBekleyenDosyasi(oturum), anahtar);
    const EtAktarim *aktarim = &ssAktarim(oturum);
    akis->bekleyeniGeriYukle([aktarim, yol](const Json &govde) { return ssGonderim(aktarim, yol, govde); });
    return akis;
}

QString SsYazmaSonucu::mesaj() const {
    return azS(azAlan(zarf, "message")).trimmed();
}

QCoro::Task<SsYazmaSonucu> ssYaz(QPointer<SsYazmaAkisi> akis, Json govde, SsYazmaAkisi::Gonderim gonderim) {
    SsYazmaSonucu s;
    // A result with neither tamam nor belirsiz and an empty hata means the flow was gone.
    if (!akis)
        co_return s;
    std::optional<Json> sonuc;
    try {
        sonuc = co_await akis->yaz(std::move(govde), std::move(gonderim));
    } catch (const std::logic_error &e) {
        s.hata = durumHatasiMetni(akis, QString::fromUtf8(e.what()));
    } catch (...) {
        s.hata = etHataMetni(std::current_exception());
    }
    if (!akis)
        co_return s;
    if (sonuc) {
        s.tamam = true;
        s.zarf = *sonuc;
    } else if (s.hata.isEmpty() && akis->asama() == YazmaAsamasi::belirsiz) {
        s.belirsiz = true;
    } else if (s.hata.isEmpty()) {
        s.hata = akis->hata() ? akis->hata()->message() : EtHata::kTamamlanamadi;
    }
    co_return s;
}

// Runs the same write through the form's save. durum is held by reference across the await, so the
// form state must live until the save ends.
QCoro::Task<std::optional<SsYazmaSonucu>> ssKaydet(DpxFormDurumu &durum, QPointer<SsYazmaAkisi> akis,
                                                   Json govde, SsYazmaAkisi::Gonderim gonderim) {
    if (!akis)
        co_return std::nullopt;
    SsKaydi::Yazma yazma = [akis, govde, gonderim] {
        return akis->yaz(govde, gonderim);
    };
    // The refusal goes to the editor's dialog, not under fields it has none of.
    SsKaydi::Ayar ayar{
        .akis = akis, .hemenOku = false, .reddet = [](const QString &, const std::optional<EtHata> &) {
        }};
    QCoro::Task<SsKaydi::Sonuc> gorev = SsKaydi::kaydet(durum, std::move(yazma), std::move(ayar));
    const SsKaydi::Sonuc s = co_await std::move(gorev);
    if (s.gonderilmedi)
        co_return std::nullopt;
    SsYazmaSonucu r;
    if (s.sonuc) {
        r.tamam = true;
        r.zarf = *s.sonuc;
    } else if (!s.durumHatasi.isEmpty()) {
        r.hata = durumHatasiMetni(akis, s.durumHatasi);
    } else if (s.belirsiz) {
        r.belirsiz = true;
    } else {
        r.hata = s.hata ? s.hata->message() : EtHata::kTamamlanamadi;
    }
    co_return r;
}

// The button order is fixed: the header's accessors take index 1 for the confirm button and 2 for
// the repeat. The handlers read akis_ and sonra_ only when clicked, after both members are set.
SsBelirsizBandi::SsBelirsizBandi(SsYazmaAkisi *akis, std::function<void()> sonra, QWidget *ust)
    : BelirsizBant(
          {.ad = QStringLiteral("ssBelirsiz"),
           .dugmeler = {{QStringLiteral("Durumu sor"), QStringLiteral("ssBelirsizSor"),
                         [this] {
                             // The task is not awaited; it gets copies of the pointer and
                             // callback, so it does not depend on the band surviving.
                             sor(akis_, sonra_);
                         }},
                        {QStringLiteral("Kaydedilmiş"), QStringLiteral("ssBelirsizKaydedildi"),
                         [this] {
                             bekleyeniSil(akis_);
                             if (sonra_)
                                 sonra_();
                         }},
                        {QStringLiteral("Aynı istekle tekrar gönder"), QStringLiteral("ssBelirsizTekrar"),
                         [this] { tekrarla(akis_, sonra_); }, true}}},
          ust),
      akis_(akis), sonra_(std::move(sonra)) {
    if (akis)
        connect(akis, &YazmaAkisiTemeli::degisti, this, &SsBelirsizBandi::yenile);
    // A flow may have restored an open write before this band connected, so the first state is
    // read directly instead of waiting for a signal.
    yenile();
}

void SsBelirsizBandi::yenile() {
    const bool acik = akis_ && akis_->asama() == YazmaAsamasi::belirsiz;
    if (!acik) {
        goster(QString(), false);
        return;
    }
    const bool mesgul = akis_->sorguluyor();
    goster(akis_->hata() ? akis_->hata()->message() : ModulHatasi::kBelirsiz, mesgul);
    // Set after goster, which also receives the busy state, because repeating has a further
    // condition: the flow must hold a send to run again.
    tekrarDugmesi()->setEnabled(!mesgul && akis_->gonderimVar());
}

} // namespace tarvix
