/*
 * Decides which way a set of orders gets its labels and leads the user through it. pzmEtiketBas
 * cleans the numbers, then hands them to the shipping-label path or prints raw ZPL, asking for a
 * printer through pzmZplKurulum when none is ready. The print window's result decides what
 * follows: a refresh, processing the orders and printing once more, or the shipping-label path.
 * Windows are awaited, so the context widget and the session are checked again before they are
 * used after one.
 */
#include "app/ekranlar/pazaryeri/pzm_etiket_bas.h"

#include "app/ekranlar/kargo/etiket/etiket_yazdir_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_zpl.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_baski.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_pencereleri.h"
#include "app/kit/dpx_diyalog.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

#include <memory>

namespace tarvix {

namespace {

// Takes the channel and numbers by value, so they live in the coroutine for as long as the print
// window is open.
QCoro::Task<> kargoEtiketiAc(QWidget *baglam, Kapsayici &oturum, QString kanal, QList<QString> nolar) {
    co_await etiketYazdirPenceresi(baglam, oturum, std::move(kanal), std::move(nolar));
}

} // namespace

PzmKargoEtiketiAc::PzmKargoEtiketiAc() : ac(&kargoEtiketiAc) {}

PzmKargoEtiketiAc &pzmKargoEtiketiAcProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PzmKargoEtiketiAc>();
}

QCoro::Task<std::optional<PzmZplAyari>> pzmZplKurulum(QWidget *baglam, Kapsayici &oturum) {
    QPointer<QWidget> ben(baglam);
    PzmZplAyarDeposu &depo = pzmZplAyarDeposuProvider(oturum);
    const PzmZplAyari kayitli = depo.oku();
    if (!ben)
        co_return std::nullopt;
    auto *pencere = new PzmZplKurulumPenceresi(kayitli, pzmZplYaziciProvider(oturum));
    QPointer<PzmZplKurulumPenceresi> p(pencere);
    // Shared between the slot and this coroutine, so the answer outlives the window that gave it.
    // It stays none if the window closes without a choice.
    auto secilen = std::make_shared<std::optional<PzmZplAyari>>();
    QObject::connect(pencere, &PzmZplKurulumPenceresi::secildi, pencere,
                     [secilen](const PzmZplAyari &a) { *secilen = a; });
    // Closing is refused while the window is busy; once the window is gone, nothing holds the
    // dialog back.
    DpxDiyalogAyari ayar{.disariTiklaKapatir = false, .kapatmaIzni = [p] {
                             return !p || !p->mesgul();
                         }};
    co_await dpxDiyalogAc(baglam, pencere, std::move(ayar));
    // A cancelled setup writes nothing, so the stored setting stays as it was.
    if (*secilen)
        depo.yaz(**secilen);
    co_return *secilen;
}

QCoro::Task<> pzmEtiketBas(QWidget *baglam, Kapsayici &oturum, PzmKanal kanal, QList<QString> nolar,
                           int derinlik) {
    const QList<QString> temiz = pzmNolariTemizle(nolar);
    if (temiz.isEmpty())
        co_return;
    QPointer<QWidget> ben(baglam);
    QPointer<Kapsayici> kap(&oturum);
    // A copy of the function, usable after the awaits without asking the session again.
    PzmKargoEtiketiAc::Ac kargoyaAc = pzmKargoEtiketiAcProvider(oturum).ac;
    if (!kanal.eylemler.zplOrtakEtiket()) {
        co_await kargoyaAc(baglam, oturum, kanal.kod, temiz);
        co_return;
    }
    PzmZplAyari ayar = pzmZplAyarDeposuProvider(oturum).oku();
    if (!ben || !kap)
        co_return;
    // A stored refusal of ZPL goes straight to the shipping labels without asking again.
    if (ayar.reddedildi) {
        co_await kargoyaAc(baglam, oturum, kanal.kod, temiz);
        co_return;
    }
    if (!ayar.hazir()) {
        const std::optional<PzmZplAyari> yeni = co_await pzmZplKurulum(baglam, oturum);
        // Cancelling ends the whole action, while an answer that leaves no ready printer, below,
        // still gets its labels the other way.
        if (!yeni || !ben || !kap)
            co_return;
        if (!yeni->hazir()) {
            co_await kargoyaAc(baglam, oturum, kanal.kod, temiz);
            co_return;
        }
        ayar = *yeni;
    }

    const PzmIstemci istemci = pzmIstemciProvider(oturum);
    const PzmEtiketBildirimi bildirim = PzmEtiketBildirimi::oturumun(oturum);
    // The callbacks hold copies of the client and the notifier, not references to this coroutine's
    // locals.
    auto *baski = new PzmZplBaski(
        kanal.kod, ayar.yazici, temiz,
        [istemci](QString k, QString no) { return istemci.ortakEtiket(std::move(k), std::move(no)); },
        pzmZplYaziciProvider(oturum),
        [bildirim](QString k, QList<QString> n) { return bildirim.bildir(std::move(k), std::move(n)); });
    auto *pencere = new PzmZplBaskiPenceresi(baski);
    QPointer<PzmZplBaskiPenceresi> p(pencere);
    auto sonuc = std::make_shared<std::optional<PzmZplSonucu>>();
    QObject::connect(pencere, &PzmZplBaskiPenceresi::kapandi, pencere,
                     [sonuc](const PzmZplSonucu &s) { *sonuc = s; });
    DpxDiyalogAyari dAyar{.disariTiklaKapatir = false, .kapatmaIzni = [p] {
                              return !p || p->kapatilabilir();
                          }};
    co_await dpxDiyalogAc(baglam, pencere, std::move(dAyar));
    // Closed by other means than its buttons: nothing further.
    if (!*sonuc || !ben || !kap)
        co_return;
    const PzmZplSonucu s = **sonuc;
    // Refreshes as soon as one label was printed, even if others failed.
    if (!s.basilanlar.isEmpty())
        pzmTazele(oturum, false);
    if (s.ortakKapali)
        pzmYetenekTazelemeProvider(oturum).artir();
    if (s.eylem == u"isle") {
        const std::optional<PzmIslemeAlSonucu> islem =
            co_await pzmIslemeAl(baglam, oturum, kanal.kod, s.islemeAlinacaklar, kanal.eylemler.azami,
                                 QStringLiteral("Önce işleme alınacak"));
        // Only the orders really processed are printed again: if three were sent and two came back
        // in islenen, the second pass gets those two. It runs with derinlik 1, so this test stops
        // it from starting another.
        if (islem && !islem->islenen.isEmpty() && derinlik == 0 && ben && kap)
            co_await pzmEtiketBas(baglam, oturum, kanal, islem->islenen, 1);
    } else if (s.eylem == u"kargo" && !s.yedek.isEmpty()) {
        co_await kargoyaAc(baglam, oturum, kanal.kod, s.yedek);
    }
}

} // namespace tarvix
