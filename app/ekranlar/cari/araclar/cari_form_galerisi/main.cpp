// The account form's gallery: the stand-in server runs in the process, the demo user signs in and
// the form shows one of its accounts. With "--png-klasoru DIR" every tab is drawn into DIR (also
// with field errors), then a new account's first tab, the classification window and the movement
// window (also with its question when Esc would drop a typed amount), and the program exits; without it the
// window stays open to try by hand.
#include "app/core/tema.h"
#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_hareket_penceresi.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_siniflandirma_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// The demo account that the filled form and the movement window are opened for.
constexpr qint64 kHesap = 201;

// The result goes through a shared pointer because the caller waits only a limited time: a reply
// that comes later still has a place to be written. An error is swallowed and leaves the optional
// empty, so the caller waits out its limit and goes on with blank values.
QCoro::Task<> detayGetir(Kapsayici &oturum, qint64 id, std::shared_ptr<std::optional<CariDetay>> sonuc) {
    try {
        *sonuc = co_await cariIstemciProvider(oturum).detay(id);
    } catch (...) {
    }
}

// Callers start this without awaiting it, so they can go on to take the picture while the window
// is open.
QCoro::Task<> pencereAc(QWidget *ust, Kapsayici &oturum) {
    co_await siniflandirmaYonetimi(ust, oturum, 1);
}

QCoro::Task<> hareketAc(QWidget *ust, Kapsayici &oturum) {
    const QString ad = QStringLiteral("Şahin Market");
    const QString tur = QStringLiteral("tahsilat");
    co_await cariHareketPenceresi(ust, oturum, ad, kHesap, tur);
}

struct Galeri : DemoOturumu {
    // A window holding the form of the account (0: a new one), filled as the screen fills it.
    std::unique_ptr<QWidget> form(qint64 id, QSize boyut) {
        auto pencere = std::make_unique<QWidget>();
        sayfaZeminiVer(*pencere);
        auto *d = dpxDikeyDuzen(pencere.get());
        auto *govde = new CariFormGovdesi(*oturum, id, pencere.get());
        d->addWidget(govde);
        pencere->resize(boyut);
        pencere->show();
        // The values are filled in only after the form's option lists have loaded, or after 5
        // seconds at the latest.
        kosulBekle([&] { return govde->seceneklerYuklu(); }, 5000);
        CariFormDegerleri degerler = CariFormDegerleri::bos(QStringLiteral("musteri"));
        if (id > 0) {
            auto detay = std::make_shared<std::optional<CariDetay>>();
            detayGetir(*oturum, id, detay);
            kosulBekle([&] { return detay->has_value(); }, 5000);
            if (*detay) {
                degerler = CariFormDegerleri::detaydan(**detay);
                govde->detayAyarla(*detay);
                govde->aktifGoster((*detay)->aktif);
            }
        }
        // A form without contacts or banks gets one blank row of each, so the pictures show their
        // fields and the error key "bankalar.0.iban" has a row 0 to name.
        if (degerler.iletisimKisileri.isEmpty())
            degerler.iletisimKisileri.append(CariIletisimKisisi{});
        if (degerler.bankalar.isEmpty())
            degerler.bankalar.append(CariBanka{});
        govde->degerleriGoster(degerler);
        // Lets the event loop run for a moment so that pending layout and painting are done before
        // the window is handed back.
        olayBekle(150);
        return pencere;
    }
};

bool kaydet(QWidget *w, const QString &yol) {
    return pngKaydet(w, yol, 120);
}

// Returns 0 only when every picture was saved, and 1 when one failed or the demo server did not
// start.
int pngYaz(const QString &klasor) {
    QDir().mkpath(klasor);
    // Declared before the windows and so destroyed after them; their forms hold a reference to its
    // session.
    Galeri g;
    if (!g.kur()) {
        std::fprintf(stderr, "demo sunucusu başlamadı\n");
        return 1;
    }
    bool tamam = true;
    // File name parts in tab order: the index is also what sekmeAyarla gets, so a moved tab must
    // move here too.
    const QStringList adlar{"kimlik", "iletisim", "cari", "siniflandirma", "yetkiler", "subeler"};
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        // Gives "_1100x700.png" for the first size, so the two rounds do not overwrite each
        // other's files.
        const QString ek = QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height());
        std::unique_ptr<QWidget> p = g.form(kHesap, boyut);
        auto *govde = p->findChild<CariFormGovdesi *>();
        for (int i = 0; i < adlar.size(); ++i) {
            govde->sekmeAyarla(i);
            // The save stands left of && so that it runs even after an earlier failure; the other
            // way round one failed picture would skip all later ones.
            tamam = kaydet(p.get(), klasor + QStringLiteral("/cari_form_") + adlar[i] + ek) && tamam;
        }
        // Field errors are keyed by field name, with the row number inside the key for a list.
        // They are set once and then pictured on tabs 0 and 2.
        govde->hatalarAyarla(
            CariHatalar{{QStringLiteral("baslik"), QStringLiteral("Kısa isim / firma adı zorunludur.")},
                        {QStringLiteral("eposta"), QStringLiteral("Geçerli bir e-posta adresi girin.")},
                        {QStringLiteral("bankalar.0.iban"), QStringLiteral("IBAN geçersiz.")}});
        govde->sonucAyarla(QStringLiteral("Formda düzeltilmesi gereken alanlar var."));
        govde->sekmeAyarla(0);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cari_form_hatali_kimlik") + ek) && tamam;
        govde->sekmeAyarla(2);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cari_form_hatali_cari") + ek) && tamam;

        std::unique_ptr<QWidget> yeni = g.form(0, boyut);
        tamam = kaydet(yeni.get(), klasor + QStringLiteral("/cari_form_yeni") + ek) && tamam;
        pencereAc(yeni.get(), *g.oturum);
        // The window opens asynchronously, so its appearance is awaited first; the fixed wait
        // after it gives its content time to load.
        kosulBekle([&] { return yeni->findChild<CariSiniflandirmaPenceresi *>() != nullptr; }, 3000);
        olayBekle(600);
        tamam = kaydet(yeni.get(), klasor + QStringLiteral("/cari_siniflandirma") + ek) && tamam;
        // Closes this form together with the window opened over it before the next form is built.
        yeni.reset();

        // The movement window, then its question when Esc would drop a typed amount.
        std::unique_ptr<QWidget> hareket = g.form(kHesap, boyut);
        hareketAc(hareket.get(), *g.oturum);
        kosulBekle([&] { return hareket->findChild<CariHareketPenceresi *>() != nullptr; }, 3000);
        olayBekle(600);
        tamam = kaydet(hareket.get(), klasor + QStringLiteral("/cari_hareket") + ek) && tamam;
        if (auto *tutar = hareket->findChild<CariHareketPenceresi *>()->findChild<DpxGirdi *>(
                QStringLiteral("tutar"))) {
            // A typed amount is what makes Esc ask instead of closing at once.
            tutar->setMetin(QStringLiteral("1.250,50"));
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers before it returns, so the event may live on the stack. It goes to
            // the inner input field, where a real key press would land.
            QCoreApplication::sendEvent(tutar->alan(), &esc);
        }
        olayBekle(400);
        tamam = kaydet(hareket.get(), klasor + QStringLiteral("/cari_hareket_soru") + ek) && tamam;
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // Read before QApplication is built, because its constructor removes the arguments it
    // recognises from argc and argv.
    const QString klasor = pngKlasoruOku(argc, argv);
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    // The picture run never enters exec(); the waits inside pngYaz process the events it needs.
    if (!klasor.isEmpty())
        return pngYaz(klasor);
    Galeri g;
    if (!g.kur())
        return 1;
    std::unique_ptr<QWidget> p = g.form(kHesap, QSize(1400, 860));
    return QApplication::exec();
}
