// The AI writer over the stand-in, step by step as a user would go, each step's window saved as
// "<kullanıcı>_<adım>_<W>x<H>.png".
//
//   ai_galerisi --png-klasoru DIR
#include "app/ekranlar/dijital/dijital_ai_onay_bandi.h"
#include "app/ekranlar/dijital/dijital_ai_penceresi.h"
#include "app/ekranlar/dijital/dj_ai_onay.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gonderi/dijital_gelismis_alanlar.h"
#include "app/ekranlar/dijital/gonderi/dijital_gonderi_hazirla_ekrani.h"
#include "app/kit/dpx_diyalog.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/galeri_oturumu.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// Two scripted runs: sahip() goes through generation, its failures and the approval band,
// izleyici() only through the form and the band's first picture. Each click relies on what the
// step before left on screen, so the order of the calls is part of the script.
struct Galeri : GaleriOturumu {
    using GaleriOturumu::GaleriOturumu;
    // Owned by pencere through Qt's parent link, so it must not be used after that window is
    // destroyed; composer() sets it anew.
    DijitalGonderiHazirlaEkrani *ekran = nullptr;

    void composer() {
        QVBoxLayout *d = pencereAc();
        ekran = new DijitalGonderiHazirlaEkrani(*oturum, 0, {}, 0, pencere.get());
        d->addWidget(ekran);
        pencere->show();
        olayBekle(1500);
    }

    // Searched for at each call, as every aiAc() may bring another window; null when there is
    // none.
    DijitalAiPenceresi *aiPenceresi() { return pencere->findChild<DijitalAiPenceresi *>(); }

    QList<DjTakvimOgesi> bekleyenler() {
        const DijitalIstemci istemci = dijitalIstemciProvider(*oturum);
        DjTakvimAy ay;
        bool bitti = false;
        // The lambda captures nothing and takes its data as parameters: the closure is gone after
        // this statement, while parameters live on in the coroutine's frame. The flag is set after
        // a failure too, so that the wait below ends.
        [](DijitalIstemci c, QString a, DjTakvimAy *l, bool *b) -> QCoro::Task<> {
            try {
                *l = co_await c.takvim(a, 0, QString());
            } catch (...) {
            }
            *b = true;
        }(istemci, demo::demoBugun().toString(QStringLiteral("yyyy-MM")), &ay, &bitti);
        kosulBekle([&] { return bitti; }, 10000);
        QList<DjTakvimOgesi> l;
        for (const DjTakvimOgesi &o : ay.tumOgeler())
            if (o.isGonderi() && o.durum == u"ai_onay_bekliyor")
                l << o;
        return l;
    }

    // With karar false only the untouched band is saved; with true the run approves all, then
    // fills in a rejection and stops before sending it.
    void bant(bool karar) {
        QVBoxLayout *d = pencereAc();
        QWidget *p = pencere.get();
        auto *b = new DijitalAiOnayBandi(*oturum, bekleyenler(), [] {});
        d->setContentsMargins(18, 18, 18, 18);
        d->addWidget(b);
        d->addStretch(1);
        p->show();
        olayBekle(1500);
        kaydet(QStringLiteral("20_onay_bandi"));
        if (!karar)
            return;
        bas(QStringLiteral("Tümünü onayla ve planla"));
        olayBekle(600);
        kaydet(QStringLiteral("21_onay_sorusu"));
        bas(QStringLiteral("Onayla ve planla"));
        kosulBekle([&] { return DpxDiyalogKatmani::enUstteki(p) != nullptr; }, 5000);
        olayBekle(800);
        kaydet(QStringLiteral("22_atlananlar"));
        bas(QStringLiteral("Tamam"));
        olayBekle(1500);
        // The band was built from a list read before the approval, so the calendar is read again
        // to show what remains.
        b->ogeleriAyarla(bekleyenler(), [] {});
        kaydet(QStringLiteral("23_bant_kalanlar"));
        bas(QStringLiteral("Tümünü reddet"));
        olayBekle(600);
        if (auto *sebep = p->findChild<DjSinirliGirdi *>(QStringLiteral("redSebebi")))
            sebep->alan()->setPlainText(QStringLiteral("Ürün görseli uygun değil"));
        kaydet(QStringLiteral("24_red_penceresi"));
    }

    int sahip() {
        composer();
        kaydet(QStringLiteral("01_gonderi"));
        ekran->aiAc();
        olayBekle(1200);
        kaydet(QStringLiteral("02_ai_form"));
        DijitalAiPenceresi *ai = aiPenceresi();
        if (!ai)
            return 1;
        // has_value() tells that the list has arrived, even an empty one. A product is picked only
        // when there is one, and the run goes on without it otherwise.
        kosulBekle([&] { return ai->durum().urunListesi.has_value(); }, 5000);
        if (ai->durum().urunListesi && !ai->durum().urunListesi->isEmpty())
            ai->durum().urunSec(ai->durum().urunListesi->first());
        ai->durum().detay = QStringLiteral("Sonbahara özel %20 indirim, hafta sonuna kadar.");
        ai->findChild<DjSinirliGirdi *>(QStringLiteral("detayGirdisi"))
            ->alan()
            ->setPlainText(ai->durum().detay);
        olayBekle(800);
        kaydet(QStringLiteral("03_ai_form_urun"));
        // Slows the next two AI calls by 3 s each, so that the pictures taken 1.5 s into the text
        // stage and 1.5 s into the image stage catch them still running.
        anahtar(Json{{"gecikme_ms", 3000}, {"yol_oneki", "/dijital/ai/"}, {"kalan", 2}});
        bas(QStringLiteral("Üret"));
        olayBekle(1500);
        kaydet(QStringLiteral("04_ai_sahne_metin"));
        kosulBekle([&] { return ai->durum().adim == DjUretimAdimi::gorsel; }, 8000);
        olayBekle(1500);
        kaydet(QStringLiteral("05_ai_sahne_gorsel"));
        kosulBekle([&] { return ai->durum().asama == DjAiAsama::sonuc; }, 10000);
        olayBekle(1500);
        kaydet(QStringLiteral("06_ai_sonuc"));
        anahtar(Json{{"hata_durumu", 500}, {"yol_oneki", "/dijital/ai/gorsel"}, {"kalan", 1}});
        bas(QStringLiteral("Görseli yenile"));
        // The window is already in the result stage when the button is pressed, so the stage alone
        // would not prove that the new attempt has ended; the image error does.
        kosulBekle([&] { return ai->durum().asama == DjAiAsama::sonuc && ai->durum().gorselHatasi; }, 8000);
        olayBekle(1200);
        kaydet(QStringLiteral("07_ai_yeni_gorsel_hatasi"));
        bas(QStringLiteral("Gönderiye ekle"));
        olayBekle(2000);
        kaydet(QStringLiteral("08_gonderi_ai_eklendi"));
        // The call is held for 2.5 s: the picture at 1.5 s shows it under way, and the further 3 s
        // carry the run past its end.
        anahtar(Json{{"gecikme_ms", 2500}, {"yol_oneki", "/dijital/ai/gorsel"}, {"kalan", 1}});
        bas(QStringLiteral("Görseli yeniden üret"));
        olayBekle(1500);
        kaydet(QStringLiteral("09_yeniden_uretim"));
        olayBekle(3000);
        kaydet(QStringLiteral("10_yeniden_sonuc"));
        // A new window whose picture fails from the start: the partial result.
        ekran->aiAc();
        olayBekle(1000);
        // ai still points to the earlier window, so it is looked up again before use.
        ai = aiPenceresi();
        if (!ai)
            return 1;
        ai->findChild<DjSinirliGirdi *>(QStringLiteral("konuGirdisi"))
            ->alan()
            ->setPlainText(QStringLiteral("Yeni kahve çekirdekleri"));
        // No "kalan" here, so the failure lasts until the reset below, which has to come before
        // the retry is pressed.
        anahtar(Json{{"hata_durumu", 503}, {"yol_oneki", "/dijital/ai/gorsel"}});
        bas(QStringLiteral("Üret"));
        kosulBekle([&] { return ai->durum().asama == DjAiAsama::sonuc; }, 8000);
        olayBekle(800);
        kaydet(QStringLiteral("11_ai_kismi_sonuc"));
        anahtar(Json{{"sifirla", true}});
        bas(QStringLiteral("Görseli tekrar dene"));
        // The partial result is in the result stage as well; only the produced image shows that
        // the retry succeeded.
        kosulBekle([&] { return ai->durum().asama == DjAiAsama::sonuc && ai->durum().uretilenGorsel; }, 8000);
        olayBekle(1500);
        kaydet(QStringLiteral("12_ai_tekrar_gorsel"));
        bas(QStringLiteral("Vazgeç"));
        olayBekle(600);
        kaydet(QStringLiteral("13_ai_birakma_sorusu"));
        bas(QStringLiteral("Kullanma"));
        olayBekle(600);
        bant(true);
        // The widgets were built on *oturum, so the window is destroyed here while the session
        // still exists.
        pencere.reset();
        return 0;
    }

    int izleyici() {
        composer();
        kaydet(QStringLiteral("01_gonderi"));
        // The composer refuses the window; opened by hand it offers no generation.
        auto *ai = new DijitalAiPenceresi(*oturum, 0, QStringLiteral("all"), QStringLiteral("post"),
                                          DjAiPencereDurumu::istemciden(dijitalIstemciProvider(*oturum)));
        // Without the composer's aiAc() in between, the window is built with its own state and
        // shown over pencere directly.
        DijitalAiPenceresi::ac(pencere.get(), ai);
        olayBekle(1500);
        kaydet(QStringLiteral("02_ai_form"));
        bant(false);
        pencere.reset();
        return 0;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    // User 1 runs the full script and 171 the short one. Both save steps such as "01_gonderi", so
    // the prefix keeps their files apart. A run returns 1 when the AI window did not open.
    return galeriyiCalistir<Galeri>({1, 171}, [](Galeri &g, qint64 kullanici) {
        g.bekleme = 500;
        g.onek = kullanici == 1 ? QStringLiteral("sahip") : QStringLiteral("izleyici");
        return kullanici == 1 ? g.sahip() : g.izleyici();
    });
}
