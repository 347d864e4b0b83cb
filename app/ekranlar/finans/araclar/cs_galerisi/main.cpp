// The cheques and notes' gallery: the stand-in server runs in the process, the demo user signs in
// and the screen shows the received list. With "--png-klasoru DIR" it draws the drawer of a
// collected record, the new-record form (plain and after a save without amount and due date), a
// collection's status window and an endorsement's into DIR and exits; without it the window stays
// open to try by hand.
#include "app/core/tema.h"
#include "app/ekranlar/finans/cek_senet/cek_senet_ekrani.h"
#include "app/ekranlar/finans/cek_senet/cs_detay.h"
#include "app/ekranlar/finans/cek_senet/cs_pencereleri.h"
#include "app/ekranlar/finans/cek_senet/cs_yazma.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_anahtarlari.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// Returns the first visible widget of type T, or null. Hidden ones are skipped so that a window
// already closed is not taken for the open one; allWidgets has no set order, so only one T should
// be visible at a time.
template <class T> T *bul() {
    for (QWidget *w : QApplication::allWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Adds the screen's window to the demo session. kur must have succeeded before pencere is called,
// as it dereferences oturum. The caller owns the window, and *ekran is its child, valid only as
// long as the window lives.
struct Galeri : DemoOturumu {
    std::unique_ptr<QWidget> pencere(QSize boyut, CekSenetEkrani **ekran) {
        auto p = std::make_unique<QWidget>();
        sayfaZeminiVer(*p);
        auto *d = dpxDikeyDuzen(p.get());
        *ekran = new CekSenetEkrani(*oturum, CsSorgusu{}, 0, p.get());
        d->addWidget(*ekran);
        p->resize(boyut);
        p->show();
        // pngYaz dereferences sonSayfa() right after this call, so the first page has to be in by
        // then.
        kosulBekle([&] { return (*ekran)->denetleyici().sonSayfa().has_value(); }, 8000);
        olayBekle(200);
        return p;
    }
};

bool kaydet(QWidget *w, const QString &yol) {
    return pngKaydet(w, yol, 250);
}

void kapat() {
    for (QWidget *w : QApplication::allWidgets())
        if ((qobject_cast<CsDetayIcerigi *>(w) || qobject_cast<CsPencereGovdesi *>(w)) && w->isVisible()) {
            // The loop ends at the first match: the list is a snapshot, and closing may delete
            // widgets still in it.
            dpxDiyalogKapat(w);
            break;
        }
    // Lets the closing run its course before the next window is looked up.
    olayBekle(300);
}

// Returns 0 when every picture was saved and 1 otherwise. One demo server serves both sizes, so
// what the first pass writes is still there in the second.
int pngYaz(const QString &klasor) {
    QDir().mkpath(klasor);
    Galeri g;
    if (!g.kur()) {
        std::fprintf(stderr, "demo sunucusu başlamadı\n");
        return 1;
    }
    bool tamam = true;
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        // For 1100 by 700 the drawer's file is "cs_cekmece_1100x700.png".
        const QString ek = QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height());
        CekSenetEkrani *e = nullptr;
        std::unique_ptr<QWidget> p = g.pencere(boyut, &e);
        const QList<CekSenet> &kayitlar = e->denetleyici().sonSayfa()->kayitlar;
        // A record with some history: the longest of the page.
        qint64 detayId = kayitlar.front().id;
        // Takes the first record that is "tahsil" or "ciro" and otherwise keeps the first of the
        // page, which therefore must not be empty.
        for (const CekSenet &k : kayitlar)
            if (k.durum == u"tahsil" || k.durum == u"ciro") {
                detayId = k.id;
                break;
            }
        csDetayPaneli(e, *g.oturum, detayId);
        // Waits until the drawer's title is no longer the general one, so that the picture shows
        // the loaded record.
        kosulBekle([] { return bul<CsDetayIcerigi>() && bul<CsDetayIcerigi>()->baslik() != u"Çek / Senet"; },
                   5000);
        // kaydet stands before && so that it runs even after an earlier picture failed.
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_cekmece") + ek) && tamam;
        kapat();

        csFormu(e, *g.oturum);
        kosulBekle([] { return bul<CsFormuGovdesi>() != nullptr; }, 3000);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_form_yeni") + ek) && tamam;
        if (CsFormuGovdesi *f = bul<CsFormuGovdesi>())
            f->kaydet();
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_form_hatali") + ek) && tamam;
        kapat();

        // A copy, not a reference into the page: it is used again after the status write below.
        // Wanted is a "portfoyde" record with a cariId above 0, else the first one.
        CekSenet portfoyde = kayitlar.front();
        for (const CekSenet &k : kayitlar)
            if (k.durum == u"portfoyde" && k.cariId > 0) {
                portfoyde = k;
                break;
            }
        csDurumPenceresi(e, *g.oturum, portfoyde, QStringLiteral("tahsil"));
        kosulBekle([] { return bul<CsDurumGovdesi>() != nullptr; }, 3000);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_durum_tahsil") + ek) && tamam;
        // Written, then the answer lost twice: the window offers only "stored" or the same again.
        QString hata;
        // Set before d->kaydet(), or the write would get its answer. The prefix holds the record's
        // id, for 12 "/finans/cek-senet/12/durum", so requests on other paths keep theirs.
        g.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true},
                 {"yol_oneki", QStringLiteral("/finans/cek-senet/%1/durum").arg(portfoyde.id).toStdString()},
                 {"kalan", 2}},
            &hata);
        if (CsDurumGovdesi *d = bul<CsDurumGovdesi>()) {
            d->kaydet();
            // Both conditions are needed: the picture is to show the uncertain state after the
            // sending has stopped.
            kosulBekle([d] { return d->yazici().belirsiz() && !d->mesgul(); }, 8000);
        }
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_durum_belirsiz") + ek) && tamam;
        // The window is looked up again because events have run since d was found.
        if (CsDurumGovdesi *d = bul<CsDurumGovdesi>())
            d->yazici().yenidenGonder();
        olayBekle(400);
        kapat();
        // Opens with the copy taken before the collection was written, so the window still gets
        // the record as "portfoyde".
        csDurumPenceresi(e, *g.oturum, portfoyde, QStringLiteral("ciro"));
        kosulBekle([] { return bul<CsDurumGovdesi>() != nullptr; }, 3000);
        if (CsDurumGovdesi *d = bul<CsDurumGovdesi>()) {
            d->degerler().ciroId = 251;
            d->degerler().ciroAdi = QStringLiteral("Ege Zeytin Üreticileri Koop.");
            d->degerler().defter = false;
            // The values were set directly, past the input fields, so the window has to be
            // refreshed before the picture.
            d->tazele();
        }
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_durum_ciro") + ek) && tamam;
        kapat();
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // Read before QApplication is built, since that removes the arguments it recognises from argv.
    const QString klasor = pngKlasoruOku(argc, argv);
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    // This path never reaches exec(); the waits inside pngYaz let the events run.
    if (!klasor.isEmpty())
        return pngYaz(klasor);
    Galeri g;
    if (!g.kur())
        return 1;
    CekSenetEkrani *e = nullptr;
    // Declared after g and so destroyed before it: the screen refers to the session that g holds.
    std::unique_ptr<QWidget> p = g.pencere(QSize(1400, 860), &e);
    return QApplication::exec();
}
