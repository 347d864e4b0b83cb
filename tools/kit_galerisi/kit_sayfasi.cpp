/*
 * Builds one long page of sample widgets filled with fixed data, and separately takes pictures of
 * the dialogs. The page function stacks headings and sections from top to bottom; each section
 * comes from a helper that takes the parent widget and returns a finished one, so a new section
 * needs a helper and a line in the page. Nearly all the actions wired in do nothing; the
 * exceptions are the image areas, which take back their own changed lists, and the buttons that
 * open notices and dialogs. The pictures do not use the page: each dialog is opened over a scene
 * of its own, given a moment in a local event loop and then grabbed. Both entry points create
 * widgets, so a QApplication must exist first.
 */
#include "kit_sayfasi.h"

#include "app/kit/depo_form.h"
#include "app/kit/depo_stil.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_sekme_seridi.h"

#include <QBuffer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

namespace {

// Size and weight go through the font, colour and padding through the style sheet. The 14 pixels
// of padding lie inside the label and add to the page layout's spacing of 8, so a heading's text
// stands further from the section above it than from its own.
QLabel *bolumBasligi(const QString &metin, QWidget *ust) {
    auto *e = new QLabel(metin, ust);
    QFont f = e->font();
    f.setPointSizeF(13);
    f.setWeight(QFont::Bold);
    e->setFont(f);
    e->setStyleSheet(QStringLiteral("color: #0F172A; padding-top: 14px;"));
    return e;
}

// Puts the given widgets side by side, centred on one line. They may come with another parent or
// with none: adding them to the layout makes them children of the new row, which then deletes
// them.
QWidget *satir(QList<QWidget *> parcalar, QWidget *ust, int ara = 10) {
    auto *w = new QWidget(ust);
    auto *d = new QHBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(ara);
    for (QWidget *p : parcalar)
        d->addWidget(p, 0, Qt::AlignVCenter);
    // Takes up the width left over, so the parts stay together at the start of the row instead of
    // being spread across it.
    d->addStretch(1);
    return w;
}

// Makes a picture in memory and returns it as PNG file bytes, the form in which the image areas
// below are given their entries. The colour runs from a in the top left corner to b in the bottom
// right, with a circle 60 pixels across in the middle.
QByteArray ornekResim(QColor a, QColor b) {
    QImage resim(160, 120, QImage::Format_RGB32);
    QPainter ressam(&resim);
    QLinearGradient gecis(0, 0, 160, 120);
    gecis.setColorAt(0, a);
    gecis.setColorAt(1, b);
    // A new QImage of this size has uninitialised pixels; this fill covers the whole rectangle, so
    // none of them reaches the file.
    ressam.fillRect(resim.rect(), gecis);
    ressam.setPen(Qt::white);
    ressam.drawEllipse(QPoint(80, 60), 30, 30);
    // Ended by hand, because the painter would otherwise stay active on the image until the
    // function returns, which is after the save below.
    ressam.end();
    QByteArray baytlar;
    // The buffer writes straight into baytlar through a pointer, so the array has to outlive it;
    // declared in this order, the buffer goes first.
    QBuffer tampon(&baytlar);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return baytlar;
}

// The variants differ only in which settings are filled: label with icon and the primary flag,
// label with icon, icon with a tooltip and no label, and a label alone. The link and the clickable
// name close the row for comparison.
QWidget *dugmeler(QWidget *ust) {
    DpxDugmeAyari birincil;
    birincil.etiket = QStringLiteral("Kaydet");
    birincil.simge = Ikon{0xF00C};
    birincil.birincil = true;
    birincil.eylem = [] {
    };
    DpxDugmeAyari ikincil;
    ikincil.etiket = QStringLiteral("Dışa aktar");
    ikincil.simge = Ikon{0xF56E};
    ikincil.eylem = [] {
    };
    DpxDugmeAyari yalniz;
    yalniz.simge = Ikon{0xF2F1};
    yalniz.ipucu = QStringLiteral("Yenile");
    yalniz.eylem = [] {
    };
    // No action is set here, unlike the empty lambdas above. Those are actions that happen to do
    // nothing; this one shows the button with none at all.
    DpxDugmeAyari eylemsiz;
    eylemsiz.etiket = QStringLiteral("Eylemsiz");
    return satir({new DpxDugme(birincil, ust), new DpxDugme(ikincil, ust), new DpxDugme(yalniz, ust),
                  new DpxDugme(eylemsiz, ust),
                  new DpxBaglanti(
                      QStringLiteral("Tümünü gör"), [] {}, ust),
                  new DpxAd(
                      QStringLiteral("Kalem Seti 12'li"), [] {}, QFont::DemiBold, ust)},
                 ust);
}

// Every input sits in a DpxAlan, which carries its label, a flag that is set for the product name
// only, and for that field a line of help. The inputs are made without a parent and handed to the
// field around them.
QWidget *form(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(10);
    DpxGirdiAyari ad;
    ad.metin = QStringLiteral("Kalem Seti 12'li");
    ad.ipucu = QStringLiteral("Ürün adı");
    DpxGirdiAyari fiyat;
    // The text is given already formatted by dpxSay; the sayisal flag is set beside it and does
    // not replace the formatting.
    fiyat.metin = dpxSay(1234.5);
    fiyat.sayisal = true;
    fiyat.sonEk = new QLabel(QStringLiteral("₺"));
    DpxGirdiAyari kod;
    kod.metin = QStringLiteral("8690000123456");
    kod.saltOkunur = true;
    kod.esAralikli = true;
    d->addWidget(new DpxIkili(
        new DpxAlan(QStringLiteral("ürün adı"), true, new DpxGirdi(ad), QStringLiteral("Rafta görünen ad")),
        new DpxAlan(QStringLiteral("satış fiyatı"), false, new DpxGirdi(fiyat)), 2, 1, w));
    d->addWidget(
        new DpxIkili(new DpxAlan(QStringLiteral("birim"), false,
                                 new DpxSecici<QString>(QStringLiteral("adet"),
                                                        {{QStringLiteral("adet"), QStringLiteral("Adet")},
                                                         {QStringLiteral("kg"), QStringLiteral("Kilogram")}},
                                                        [](const QString &) {})),
                     new DpxAlan(QStringLiteral("barkod"), false, new DpxGirdi(kod)), 1, 1, w));
    d->addWidget(new DpxAlan(QStringLiteral("marka"), false,
                             new DpxOneriGirdisi({QStringLiteral("Faber"), QStringLiteral("Pelikan")},
                                                 QStringLiteral("Marka yazın"))));
    // The first value has to be one of the option keys: 30 names the middle entry here, as "adet"
    // names the first entry of the unit selector above. The callbacks ignore the new value, so
    // nothing outside the widgets follows a change.
    d->addWidget(satir(
        {new DpxMiniSecim<int>(
             30,
             {{7, QStringLiteral("7 gün")}, {30, QStringLiteral("30 gün")}, {90, QStringLiteral("90 gün")}},
             [](const int &) {}),
         new DpxOnayKutusu(true, QStringLiteral("Stok takibi"), QStringLiteral("Satışta düşülür"),
                           [](bool) {}),
         new DpxOnayKutusu(false, QStringLiteral("Pasif"), {}, [](bool) {})},
        w, 24));
    return w;
}

// The card settings are filled by position: icon, tone, label, value, unit, a colour, an action.
// Empty braces keep the place of a setting that is left out, so removing one would shift those
// after it.
QWidget *kpiler(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = new QHBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);
    d->addWidget(new DpxKpi({Ikon{0xF466},
                             DpxRenk::mavi,
                             QStringLiteral("aktif ürün"),
                             dpxSay(1284),
                             QStringLiteral("adet"),
                             {},
                             {}}));
    // This card leaves out the unit but gives the colour and the action, the two settings the
    // other cards leave empty.
    d->addWidget(new DpxKpi({Ikon{0xF071},
                             DpxRenk::kirmizi,
                             QStringLiteral("kritik stok"),
                             QStringLiteral("17"),
                             {},
                             QColor(0xFFDC2626),
                             [] {
                             }}));
    d->addWidget(new DpxKpi(
        {Ikon{0xF017}, DpxRenk::amber, QStringLiteral("bekleyen sayım"), QStringLiteral("3"), {}, {}, {}}));
    d->addWidget(new DpxKpi({Ikon{0xF3D1},
                             DpxRenk::yesil,
                             QStringLiteral("stok değeri"),
                             dpxSay(1234567.89),
                             QStringLiteral("₺"),
                             {},
                             {}}));
    return w;
}

// Walks the tone list itself instead of naming the tones, so a tone added to DpxRenk::degerler
// appears here without a change. Each pill is labelled with its tone's own name.
QWidget *renkler(QWidget *ust) {
    QList<QWidget *> parcalar;
    for (const DpxRenk::Ton ton : DpxRenk::degerler) {
        const DpxRenk r(ton);
        parcalar << new DpxPill(r.ad(), r.acik(), r.koyu(), {}, ust);
    }
    return satir(parcalar, ust, 6);
}

// The upper row turns movement type keys into pills through DpxPill::hareketTipi, which the
// table's type column uses too. Below it, each bar stands in a grid under a label naming its tone
// and value.
QWidget *pillerVeBarlar(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(10);
    QList<QWidget *> piller;
    for (const char *tip : {"giris", "cikis", "transfer", "sayim", "fire", "iade", "uretim_giris",
                            "uretim_cikis", "siparis_kesinti", "rezerve"})
        piller << new DpxPill(DpxPill::hareketTipi(QString::fromLatin1(tip)), w);
    d->addWidget(satir(piller, w, 6));
    auto *barlar = new QWidget(w);
    auto *b = new QGridLayout(barlar);
    b->setContentsMargins(0, 0, 0, 0);
    b->setHorizontalSpacing(12);
    int sutun = 0;
    // Each pair fills one grid column, label in row 0 and bar in row 1. The value 135 is passed on
    // as it is, to show what the bar does with more than 100.
    for (const auto &[yuzde, ton] :
         {std::pair{72.0, "bilgi"}, std::pair{45.0, "warn"}, std::pair{135.0, "err"}}) {
        // The first arg fills %1 with the tone and the second fills %2 with the number, which
        // gives "bilgi 72", "warn 45" and "err 135".
        b->addWidget(new QLabel(QStringLiteral("%1 %2").arg(QString::fromLatin1(ton)).arg(yuzde)), 0, sutun);
        auto *bar = new DpxBar(yuzde, QString::fromLatin1(ton));
        bar->setFixedWidth(180);
        b->addWidget(bar, 1, sutun);
        ++sutun;
    }
    // After the loop sutun is 3, the first column without a bar. Giving it the stretch keeps the
    // three fixed-width bars together at the start.
    b->setColumnStretch(sutun, 1);
    d->addWidget(barlar);
    return w;
}

// Builds the sample table that the card section wraps. The columns come first, then the text
// styles and cell makers, and last the rows, whose cells follow the column order.
DpxTablo *tablo(QWidget *ust) {
    auto *t = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("ürün"), 40), DpxSutun::sabit(QStringLiteral("tip"), 130),
         DpxSutun::sabit(QStringLiteral("miktar"), 96, true), DpxSutun::sabit(QStringLiteral("doluluk"), 120),
         DpxSutun::esnek(QStringLiteral("kullanıcı"), 16), DpxSutun::sabit(QString(), 48)},
        720, ust);
    DpxYaziStili gri;
    gri.boyut = 11.2;
    // QColor reads this number as an RGB value and ignores the top byte: 94, A3 and B8 are red,
    // green and blue, and the colour is opaque whatever stands in front.
    gri.renk = QColor(0xFF94A3B8);
    DpxYaziStili kalin;
    kalin.agirlik = QFont::Bold;
    // Makes a cell of two lines, the product name as a clickable text over its code in small grey
    // type. The style is captured by reference, which holds because the lambda is used only inside
    // this function. With an empty code, as in the third row, the second line is still passed,
    // with no text.
    const auto urun = [&gri](const QString &ad, const QString &kod) {
        return DpxHucre::satirlar({{DpxParca::ad(
                                       ad, [] {}, QFont::DemiBold)},
                                   {DpxParca::metin(kod, gri)}});
    };
    // Each call makes a new cell with its own button, so the rows share nothing. Only the first
    // two rows call it.
    const auto sil = [] {
        DpxParca::Dugme d;
        d.simge = Ikon{0xF1F8};
        d.ipucu = QStringLiteral("Hareketi sil");
        d.renk = QColor(0xFFDC2626);
        d.ic = QMargins(8, 5, 8, 5);
        d.eylem = [] {
        };
        return DpxHucre::parca(DpxParca::dugme(d));
    };
    // Copied from the bold style, so the weight stays and only the colour changes.
    DpxYaziStili yesil = kalin;
    yesil.renk = QColor(0xFF15803D);
    // There are six columns, but the last two rows give five cells, as they have no delete button,
    // and the total row gives three. The closing list holds four numbers, as many as there are
    // rows; only the last, for the count that was taken back, differs from 1.
    t->satirlariAyarla(
        {{urun(QStringLiteral("Kalem Seti 12'li"), QStringLiteral("KLM-012")),
          DpxHucre::pill(DpxPill::hareketTipi(QStringLiteral("giris"))),
          DpxHucre::metin(QStringLiteral("+120 adet"), yesil),
          DpxHucre::parca(DpxParca::bar(80, QStringLiteral("ok"))), QStringLiteral("ayse.k"), sil()},
         {urun(QStringLiteral("A4 Fotokopi Kağıdı"), QStringLiteral("KAG-A4")),
          DpxHucre::pill(DpxPill::hareketTipi(QStringLiteral("cikis"))),
          DpxHucre::metin(QStringLiteral("-40 koli"), kalin),
          DpxHucre::parca(DpxParca::bar(18, QStringLiteral("err"))), QStringLiteral("mehmet.y"), sil()},
         {urun(QStringLiteral("Zımba Teli No:10"), QString()),
          DpxHucre::pill(DpxPill::hareketTipi(QStringLiteral("transfer"))), QStringLiteral("15 kutu"),
          DpxHucre::parca(DpxParca::bar(46, QStringLiteral("warn"))), QStringLiteral("depo")},
         {urun(QStringLiteral("Geri alınan sayım"), QStringLiteral("SAY-2024-17")),
          DpxHucre::pill(DpxPill::hareketTipi(QStringLiteral("sayim"))), QStringLiteral("0"), DpxHucre(),
          QStringLiteral("sistem")}},
        DpxSatir{QStringLiteral("Toplam"), QString(), QStringLiteral("95 kalem")}, {1, 1, 1, 0.6});
    return t;
}

QWidget *kartlar(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = new QHBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);
    DpxDugmeAyari tumu;
    tumu.etiket = QStringLiteral("Tümü");
    tumu.eylem = [] {
    };
    auto *baslik = new DpxKartBasligi(Ikon{0xF362}, QColor(0xFF2563EB), QStringLiteral("Son Hareketler"),
                                      QStringLiteral("(30 gün)"), new DpxDugme(tumu));
    // The table is made with no parent and handed to the card as its body, together with the
    // heading.
    auto *kart = new DpxKart(baslik, tablo(nullptr));
    // The stretch factors 3 and 1 give the table card the larger share of the width.
    d->addWidget(kart, 3);
    auto *bosBaslik =
        new DpxKartBasligi(Ikon{0xF200}, QColor(0xFF6D28D9), QStringLiteral("Stok Durum Dağılımı"));
    auto *bosKart = new DpxKart(bosBaslik, new DpxBos(Ikon{0xF49E}, QStringLiteral("Aktif ürün yok.")));
    // Aligned to the top so that this card keeps its own height; without it the row would stretch
    // it to the height of the table card.
    d->addWidget(bosKart, 1, Qt::AlignTop);
    return w;
}

QWidget *gorselAlanlari(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = new QHBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(16);
    // Each area reports its new list; the gallery keeps it as a screen would.
    auto yap = [w](int enFazla, YuklenecekGorseller elde) {
        // The callback has to be handed to the constructor before the area's address is known. So
        // both share a small holder that starts empty and is filled once the area exists. The
        // QPointer inside does not own the area, so the holder cannot keep it alive.
        auto tutucu = std::make_shared<QPointer<DpxGorselAlani>>();
        auto geriVer = [tutucu](const YuklenecekGorseller &yeni) {
            // Empty until the constructor has returned, and empty again once the area is deleted;
            // a list reported at such a time is dropped instead of reaching a bad pointer.
            if (*tutucu)
                (*tutucu)->gorselleriAyarla(yeni);
        };
        auto *alan = new DpxGorselAlani({std::move(elde), geriVer, enFazla, false}, w);
        *tutucu = alan;
        return alan;
    };
    DpxGorselAlani *tek =
        yap(1, {{QStringLiteral("logo.png"), ornekResim(QColor(0xFF2563EB), QColor(0xFF6D28D9))}});
    // The third entry has an image's file name but plain text as its bytes, so the area also has
    // to deal with something it cannot decode.
    DpxGorselAlani *cok =
        yap(10, {{QStringLiteral("on.png"), ornekResim(QColor(0xFFF59E0B), QColor(0xFFDC2626))},
                 {QStringLiteral("yan.png"), ornekResim(QColor(0xFF10B981), QColor(0xFF0F766E))},
                 {QStringLiteral("bozuk.jpg"), QByteArray("görsel değil")}});
    // The same limit of 10 with an empty list, for the look of an area before anything is added.
    DpxGorselAlani *bos = yap(10, {});
    d->addWidget(tek, 1, Qt::AlignTop);
    d->addWidget(cok, 1, Qt::AlignTop);
    d->addWidget(bos, 1, Qt::AlignTop);
    return w;
}

// Each button opens one kind of notice or dialog and passes itself as the widget to open it from.
QWidget *diyalogDugmeleri(QWidget *ust) {
    auto ac = [ust](const QString &etiket, std::function<void(QWidget *)> eylem) {
        DpxDugmeAyari a;
        a.etiket = etiket;
        auto *d = new DpxDugme(a, ust);
        // Set after construction because the action needs the button's own pointer. The button
        // holds the action, so the captured pointer is good for as long as the action can be run
        // from it.
        d->setEylem([d, eylem] { eylem(d); });
        return d;
    };
    return satir(
        {ac(QStringLiteral("Bildirim"), [](QWidget *w) { dpxBildirim(w, QStringLiteral("Kaydedildi")); }),
         ac(QStringLiteral("Hata bildirimi"),
            [](QWidget *w) {
                dpxBildirim(w, QStringLiteral("Kaydedilemedi"),
                            {QStringLiteral("Sunucuya ulaşılamadı."), true});
            }),
         ac(QStringLiteral("dpxHata"),
            [](QWidget *w) { dpxHata(w, QStringLiteral("İşlem tamamlanamadı.")); }),
         ac(QStringLiteral("dpxOnay"),
            [](QWidget *w) {
                // The two empty braces skip the explaining text and the list of points; the delete
                // confirmation drawn in diyalogResimleri fills both.
                dpxOnay(w, QStringLiteral("Silinsin mi?"), QStringLiteral("Sil"), {{}, {}, true});
            }),
         ac(QStringLiteral("dpxSor"),
            [](QWidget *w) { dpxSor(w, QStringLiteral("Yeni raf"), QStringLiteral("Raf adı")); })},
        ust);
}

// The pieces a module screen is built from: header with tabs, tab strip, pager, status cards,
// empty states, two columns and the close buttons.
QWidget *ekranParcalari(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);
    DpxDugmeAyari yeni;
    yeni.etiket = QStringLiteral("Yeni sipariş");
    yeni.birincil = true;
    yeni.eylem = [] {
    };
    // The list serves both the header and the strip below. The header picks its tab by key,
    // "bekleyen", the second one, while the strip picks by index, 0, the first, so the two show
    // different selections. Reordering the list moves the strip's choice but not the header's;
    // renaming a key does the reverse.
    const QList<DpxSekme> sekmeler{{.etiket = QStringLiteral("Tümü"),
                                    .simge = Ikon{0xF03A},
                                    .rozet = QStringLiteral("128"),
                                    .anahtar = QStringLiteral("tumu")},
                                   {.etiket = QStringLiteral("Bekleyen"),
                                    .simge = Ikon{0xF017},
                                    .rozet = QStringLiteral("12"),
                                    .rozetRengi = QColor(0xFFD97706),
                                    .anahtar = QStringLiteral("bekleyen")},
                                   {.etiket = QStringLiteral("Hatalı"),
                                    .simge = Ikon{0xF071},
                                    .hataSayisi = 2,
                                    .anahtar = QStringLiteral("hatali")},
                                   {.etiket = QStringLiteral("Raporlar"),
                                    .simge = Ikon{0xF080},
                                    .web = true,
                                    .anahtar = QStringLiteral("rapor")}};
    d->addWidget(new DpxModulBaslik({.simge = Ikon{0xF07A},
                                     .baslik = QStringLiteral("Siparişler"),
                                     .altBaslik = QStringLiteral("Pazaryeri siparişleri"),
                                     .geri = [] {},
                                     .eylemler = {new DpxDugme(yeni)},
                                     .sekmeler = sekmeler,
                                     .seciliAnahtar = QStringLiteral("bekleyen")},
                                    w));
    d->addWidget(new DpxKart(new DpxSekmeSeridi(sekmeler, 0, [](int) {})));
    d->addWidget(new DpxKart(new DpxSayfalama(DpxSayfalama::Ayar::hesapla(5, 490, 25, [](int) {}))));
    auto *durumlar = new QWidget(w);
    auto *dd = new QHBoxLayout(durumlar);
    dd->setContentsMargins(0, 0, 0, 0);
    dd->setSpacing(12);
    // The three cards in this row have different contents, so each is aligned to the top and keeps
    // its own height instead of growing to the tallest.
    dd->addWidget(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart), 1, Qt::AlignTop);
    dd->addWidget(DpxDurumKarti::hata(
                      QStringLiteral("Sunucuya ulaşılamadı."), [] {}, DpxDurumKarti::Cerceve::kart),
                  1, Qt::AlignTop);
    dd->addWidget(new DpxKart(new DpxBos({.metin = QStringLiteral("Bu süzgeçle eşleşen satır yok.")})), 1,
                  Qt::AlignTop);
    d->addWidget(durumlar);
    DpxDugmeAyari temizle;
    temizle.etiket = QStringLiteral("Filtreleri temizle");
    auto *bos = new DpxBos({.simge = Ikon{0xF002},
                            .baslik = QStringLiteral("Bu filtreyle eşleşen kayıt yok"),
                            .metin = QStringLiteral("Arama sözcüğünü değiştirip yeniden deneyin."),
                            .eylemler = {new DpxDugme(temizle)}});
    auto *kart = new DpxDurumKarti({.simge = Ikon{0xF023},
                                    .baslik = QStringLiteral("Yetkiniz yok"),
                                    .metin = QStringLiteral("Bu ekran için yöneticinizden izin isteyin."),
                                    .cerceve = DpxDurumKarti::Cerceve::ortali});
    // Keeps the card from shrinking to its text, so that it has height to be centred in.
    kart->setMinimumHeight(300);
    auto *iki = new DpxIkiSutun(
        {.ana = new DpxKart(bos), .yan = kart, .esik = 900, .yanGenislik = 460, .ayracRengi = 0xFFE2E8F0});
    d->addWidget(iki);
    d->addWidget(satir({new DpxKapatDugmesi(w), new DpxKapatDugmesi({.bicim = DpxKapatDugmesi::Bicim::kare,
                                                                     .ipucu = QStringLiteral("Kapat (Esc)")},
                                                                    w)},
                       w));
    return w;
}

// Waits while events go on being handled, so layouts, timers and painting proceed; a plain sleep
// would hold them all up. The timer can only end the loop from inside it, so even a wait of 0
// returns.
void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

} // namespace

// The page belongs to ust; when that is null, the caller has to delete it.
QWidget *kitSayfasi(QWidget *ust) {
    auto *sayfa = new QWidget(ust);
    sayfa->setObjectName(QStringLiteral("kitSayfasi"));
    // The rule is tied to the object name set above, so the background applies to the page alone
    // and is not taken over by the widgets on it. The two names have to change together.
    sayfa->setStyleSheet(QStringLiteral("#kitSayfasi { background: #F4F6F9; }"));
    auto *d = new QVBoxLayout(sayfa);
    d->setContentsMargins(24, 12, 24, 24);
    d->setSpacing(8);
    d->addWidget(bolumBasligi(QStringLiteral("Düğmeler, bağlantılar, adlar"), sayfa));
    d->addWidget(dugmeler(sayfa));
    d->addWidget(bolumBasligi(QStringLiteral("Form alanları"), sayfa));
    d->addWidget(form(sayfa));
    d->addWidget(bolumBasligi(QStringLiteral("Göstergeler"), sayfa));
    d->addWidget(kpiler(sayfa));
    d->addWidget(bolumBasligi(QStringLiteral("Tonlar, hareket tipleri, çubuklar"), sayfa));
    d->addWidget(renkler(sayfa));
    d->addWidget(pillerVeBarlar(sayfa));
    d->addWidget(bolumBasligi(QStringLiteral("Kart, tablo, boş durum"), sayfa));
    d->addWidget(kartlar(sayfa));
    d->addWidget(bolumBasligi(QStringLiteral("Görsel alanı"), sayfa));
    d->addWidget(gorselAlanlari(sayfa));
    d->addWidget(bolumBasligi(QStringLiteral("Bildirimler ve diyaloglar"), sayfa));
    d->addWidget(diyalogDugmeleri(sayfa));
    d->addWidget(bolumBasligi(QStringLiteral("Modül ekranı parçaları"), sayfa));
    d->addWidget(ekranParcalari(sayfa));
    // Collects spare height at the bottom, so the sections are not pulled apart when the page is
    // taller than its content.
    d->addStretch(1);
    return sayfa;
}

// Returns five pictures in a fixed order: the error, the confirmation with details, the plain
// confirmation, the prompt with its error showing, and a window with a form. They carry no names,
// so a caller can tell them apart only by position.
QList<QImage> diyalogResimleri(QSize sahneBoyu) {
    QList<QImage> resimler;
    const auto cek = [&resimler, sahneBoyu](const std::function<void(QWidget *)> &ac) {
        // A local scene for each picture: it is destroyed when the call ends, so nothing opened on
        // it shows up in the next one.
        QWidget sahne;
        QPalette p = sahne.palette();
        // The same colour as the page's background, #F4F6F9, set through the palette here.
        p.setColor(QPalette::Window, QColor(0xFFF4F6F9));
        sahne.setPalette(p);
        sahne.setAutoFillBackground(true);
        sahne.resize(sahneBoyu);
        sahne.show();
        // The function passed in must open its dialog and return. If it waited for an answer, the
        // grab below would not be reached.
        ac(&sahne);
        // Gives the new dialog time for its layout and first painting. One still moving after 60
        // ms would be caught on its way.
        bekle(60);
        // Draws the scene with its child widgets, not other top-level windows, so a dialog has to
        // be a child of the scene to be in the picture.
        resimler << sahne.grab().toImage();
    };
    cek([](QWidget *s) {
        dpxHata(s, QStringLiteral("Kaydedilemedi"),
                QStringLiteral("Sunucuya ulaşılamadı. Bağlantınızı kontrol edin."));
    });
    cek([](QWidget *s) {
        dpxOnay(s, QStringLiteral("Grup silinsin mi?"), QStringLiteral("Sil"),
                {QStringLiteral("Bu işlem geri alınamaz."),
                 {QStringLiteral("Gruptaki 12 ürünün fiyatları silinir."),
                  QStringLiteral("Geçmiş kayıtlar kalır.")},
                 true});
    });
    cek([](QWidget *s) { dpxOnay(s, QStringLiteral("Sayım uygulansın mı?"), QStringLiteral("Uygula")); });
    // The save button is found by its object name and clicked through the meta-object, so its
    // class need not be known here. Were the name to change, no click would happen and the picture
    // would quietly show the prompt without its error.
    cek([](QWidget *s) {
        dpxSor(s, QStringLiteral("Yeni raf"), QStringLiteral("Raf adı"),
               {.metin = QStringLiteral("Depo: Merkez")});
        // The blank answer's error, as it looks.
        if (QWidget *kaydet = s->findChild<QWidget *>(QStringLiteral("kaydet")))
            QMetaObject::invokeMethod(kaydet, "click");
    });
    // Builds a window from its parts instead of using a ready-made dialog: a body with two fields,
    // then the settings with title, width limit and main button, then the window itself, opened
    // over the scene.
    cek([](QWidget *s) {
        auto *govde = new QWidget;
        auto *d = new QVBoxLayout(govde);
        d->setContentsMargins(0, 0, 0, 0);
        d->setSpacing(10);
        DpxGirdiAyari ad;
        ad.metin = QStringLiteral("Merkez Depo");
        d->addWidget(new DpxAlan(QStringLiteral("depo adı"), true, new DpxGirdi(ad)));
        // Default settings give an input with no text, shown beside the filled one above.
        d->addWidget(new DpxAlan(QStringLiteral("adres"), false, new DpxGirdi(DpxGirdiAyari{})));
        DpxPencere::Ayar ayar;
        ayar.baslik = QStringLiteral("Depo düzenle");
        ayar.govde = govde;
        ayar.enFazlaGenislik = 520;
        ayar.birincilEtiket = QStringLiteral("Kaydet");
        ayar.birincilEylem = [] {
        };
        // Made without a parent; dpxDiyalogAc receives the scene and the window together and opens
        // one over the other.
        auto *pencere = new DpxPencere(ayar);
        dpxDiyalogAc(s, pencere);
    });
    return resimler;
}

} // namespace tarvix
