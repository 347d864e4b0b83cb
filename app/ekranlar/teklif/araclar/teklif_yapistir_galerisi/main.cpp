// Adding quote lines: the stand-in runs in the process, the demo owner opens a quote in
// preparation, and the editor shows its lines with the draft row selected, pending new lines
// (refused, uncertain, queued) with the strip of a paused bulk add, and the paste window over a
// table whose numbers read two ways, the catalogue picker, and line pictures. "--png-klasoru DIR"
// writes each state into DIR.
#include "app/ekranlar/teklif/araclar/teklif_galerisi.h"
#include "app/ekranlar/teklif/editor/ekran/teklif_editor_ekrani.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_sol_icerik.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_bekleyen_satirlari.h"
#include "app/ekranlar/teklif/izgara/tkl_katalog_penceresi.h"
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_penceresi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QPointer>
#include <QDir>
#include <QEventLoop>
#include <QScrollArea>
#include <QTimer>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

using Galeri = DemoOturumu;

// A quote in preparation: its lines can be added to.
qint64 hazirliktakiTeklif(Galeri &g) {
    return ilkTeklif(*g.oturum, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
}

bool kaydet(QWidget *w, const QString &yol) {
    return pngKaydet(w, yol, 400);
}

// With a decimal comma 2,500 is two and a half; with a grouping comma it is 2500. The table also
// holds a row without separators (500 and 3), a row with no product name, and a total row with no
// order number whose 4.250 uses a point.
const QString kBelirsizTablo = QStringLiteral("Sıra\tÜrün\tMiktar\tBirim fiyat\tKDV\n"
                                              "1\tÇelik vida M8\t1,000\t2,500\t20\n"
                                              "2\tSomun M8\t2,000\t1,250\t20\n"
                                              "3\tPul 8 mm\t500\t3\t20\n"
                                              "4\t\t10\t5\t20\n"
                                              "\tGenel Toplam\t\t4.250\t\n");

int pngYaz(Galeri &g, const QString &klasor) {
    QDir().mkpath(klasor);
    const qint64 id = hazirliktakiTeklif(g);
    if (id < 1)
        return 1;
    bool tamam = true;
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        const QString ek = QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height());
        auto e = std::make_unique<TeklifEditorEkrani>(*g.oturum, id);
        e->resize(boyut);
        e->show();
        if (!kosulBekle([&] { return e->denetci()->detay().has_value(); }, 10000))
            return 1;
        TeklifKalemIzgarasi *izgara = e->findChild<TeklifKalemIzgarasi *>();
        auto *bekleyenler = e->findChild<TklBekleyenSatirlari *>();
        if (!izgara || !bekleyenler)
            return 1;
        // Lines count from 0, so the line count itself is the row after the last one, the draft
        // row: with 5 lines, row 5.
        izgara->_sec(int(izgara->_kalemler().size()), TklSutun::ad);
        e->solIcerik()->ensureWidgetVisible(izgara, 0, 40);
        tamam &= kaydet(e.get(), klasor + QStringLiteral("/taslak") + ek);

        // A line the server refuses, then a bulk add whose first line has no answer.
        TeklifEditorDenetcisi *d = e->denetci();
        // The failure is set before the call it is meant for; set after kalemEkle, it could miss
        // the request.
        g.sunucu.anahtarlar().hata = {422, QStringLiteral("/teklif/belgeler"), 1};
        KalemTaslagi t;
        t.ad = QStringLiteral("Montaj hizmeti");
        t.kalemTipi = QStringLiteral("hizmet");
        d->kalemEkle(t);
        // Waits until the refused write has come back, because the next assignment overwrites the
        // same hata setting. On a timeout the run goes on and draws what is there.
        kosulBekle([&] { return d->bekleyenYazma() == 0; }, 5000);
        g.sunucu.anahtarlar().hata = {503, QStringLiteral("/teklif/belgeler"), 1};
        QList<KalemTaslagi> toplu;
        // The names hold letters outside Latin-1, so they are read as UTF-8.
        for (const char *ad : {"Kablo kanalı 40x40", "Sigorta kutusu", "Topraklama çubuğu", "Buat 10x10"}) {
            KalemTaslagi k;
            k.ad = QString::fromUtf8(ad);
            toplu << k;
        }
        d->topluEkle(toplu);
        // The bulk add halts at its first line, which got the 503, and the other three names stay
        // queued; the picture needs that halted state, not the end of the writes.
        kosulBekle([&] { return d->topluDurdu(); }, 5000);
        // Lets the event loop lay out the new pending rows before the column is scrolled to them.
        olayBekle(100);
        e->solIcerik()->ensureWidgetVisible(bekleyenler, 0, 40);
        tamam &= kaydet(e.get(), klasor + QStringLiteral("/bekleyenler") + ek);
        // Drops the queued lines first, then each line still pending, the refused and the
        // unanswered one, so the later pictures of this pass do not show them.
        d->siradakilerdenVazgec();
        for (const TklBekleyen &b : d->bekleyenKalemler())
            d->bekleyenidenVazgec(b);

        // The paste window over a table of numbers that read two ways.
        QCoro::Task<std::optional<QList<KalemTaslagi>>> pencere =
            tklYapistirmaPenceresi(e.get(), kBelirsizTablo, QStringLiteral("TRY"));
        tamam &= kaydet(e.get(), klasor + QStringLiteral("/yapistir") + ek);
        // The task is held but not awaited: the window is already a child of the editor here,
        // while its answer is still open.
        if (auto *p = e->findChild<TklYapistirmaPenceresi *>()) {
            // Takes the comma as grouping, so 1,000 becomes a thousand. The state is changed
            // directly, hence the yenile() call to show it.
            p->durum()._ondalikSec(TklOndalik::en);
            p->yenile();
            tamam &= kaydet(e.get(), klasor + QStringLiteral("/yapistir_ingilizce") + ek);
            // Stands for the user's cancel; the 300 ms of events that follow let the window go
            // before the catalogue picker opens over the same editor.
            Q_EMIT p->vazgecildi();
        }
        olayBekle(300);

        // The catalogue picker over both sources, then narrowed to a word.
        TeklifIstemci *istemci = &d->istemci();
        QPointer<TeklifEditorDenetcisi> dp = d;
        // The picker works through two functions: one searches with the quote client, the other
        // makes a draft of the chosen item and adds it with the controller's kalemEkle, the same
        // way as the Montaj hizmeti line above.
        QCoro::Task<> katalog = tklKatalogPenceresi(
            e.get(),
            [istemci](QString q, QString k) { return istemci->katalogAra(std::move(q), std::move(k)); },
            [dp](TeklifKatalogOgesi o) { return dp->kalemEkle(o.taslak()); });
        auto *kp = e->findChild<TklKatalogPenceresi *>();
        if (kp) {
            kosulBekle([&] { return kp->durum().sonuc().has_value(); }, 5000);
            tamam &= kaydet(e.get(), klasor + QStringLiteral("/katalog") + ek);
            // setText does not emit textEdited as typing does, so the word is also handed to the
            // state, and beklemeBitti() is called directly instead of waiting for it.
            kp->arama()->setText(QStringLiteral("barkod"));
            kp->durum()._yazildi(QStringLiteral("barkod"));
            kp->durum().beklemeBitti();
            kosulBekle([&] { return !kp->durum().mesgul(); }, 5000);
            // An empty result has no first item, so the add is skipped and the picture shows the
            // search alone. Otherwise the add gets 200 ms of events before the drawing, and a line
            // it adds stays on the quote for the next size.
            if (kp->durum().sonuc() && !kp->durum().sonuc()->ogeler.isEmpty()) {
                QCoro::Task<> ekle = kp->durum()._ekle(kp->durum().sonuc()->ogeler.first());
                olayBekle(200);
            }
            tamam &= kaydet(e.get(), klasor + QStringLiteral("/katalog_arama") + ek);
            Q_EMIT kp->kapatildi();
        }
        olayBekle(300);

        // Line pictures: the generated ones, one uploaded, one removed.
        const QList<TeklifKalem> kalemler = d->detay()->kalemler;
        // The picture to upload is made in memory as one flat colour, so the gallery needs no
        // image file. The buffer has no file name to tell the format from, which is why PNG is
        // named in save().
        QImage resim(120, 80, QImage::Format_RGB32);
        resim.fill(QColor(0x0E, 0x74, 0x90));
        QByteArray bayt;
        QBuffer tampon(&bayt);
        tampon.open(QIODevice::WriteOnly);
        resim.save(&tampon, "PNG");
        int n = 0;
        // The loop runs over a copy of the lines, so changes gorsel() brings to the controller's
        // detail do not disturb it.
        for (const TeklifKalem &k : kalemler) {
            // Other line types are passed over without advancing n: if the first line is neither
            // urun nor hizmet, the upload goes to the first later line that is.
            if (k.kalemTipi() != u"urun" && k.kalemTipi() != u"hizmet")
                continue;
            if (n == 0)
                d->gorsel(k.id(), QStringLiteral("mavi.png"), bayt, QString());
            else if (n == 1)
                d->gorsel(k.id(), QString(), std::nullopt, QStringLiteral("kaldir"));
            else if (n == 2)
                d->gorsel(k.id(), QString(), std::nullopt, QStringLiteral("otomatik"));
            ++n;
        }
        // The up to three picture writes are started together and waited for once; the further 600
        // ms below give the editor time to show their results.
        kosulBekle([&] { return d->bekleyenYazma() == 0; }, 5000);
        e->solIcerik()->ensureWidgetVisible(izgara, 0, 40);
        olayBekle(600);
        tamam &= kaydet(e.get(), klasor + QStringLiteral("/gorseller") + ek);
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    // kur() must leave a session ready, since both the drawing and the open screen use g.oturum
    // with no sign-in of their own.
    return teklifGalerisi<Galeri>(
        argc, argv, [](Galeri &g) { return g.kur(); }, pngYaz,
        [](Galeri &g) -> std::unique_ptr<QWidget> {
            return std::make_unique<TeklifEditorEkrani>(*g.oturum, hazirliktakiTeklif(g));
        });
}
